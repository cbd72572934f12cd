#pragma once
// A sign-in kit for tests: signs in with a fixed token unless the test
// scripts a cancel, a failure or a late answer. Sign-ins are counted.
#include "platform/ScriptedAnswer.h"
#include "platform/signin/SignInKit.h"

namespace platform {

class FakeSignInKit : public SignInKit {
  public:
    explicit FakeSignInKit(std::string provider)
        : answer(SignInResult::signed_in(provider, provider + "-test-subject")),
          provider_(std::move(provider)) {}

    ScriptedAnswer<SignInResult> answer;

    std::string provider() const override { return provider_; }
    void sign_in(std::function<void(const SignInResult&)> done) override {
        ++sign_ins_;
        answer.take(std::move(done));
    }
    int sign_in_count() const { return sign_ins_; }

  private:
    std::string provider_;
    int sign_ins_ = 0;
};

}  // namespace platform

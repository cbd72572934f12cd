#pragma once
// A throwaway certificate and its key for a test server on loopback (127.0.0.1 and localhost), made
// with the openssl command when the test runs and gone with the test's folder: nothing secret is kept
// in the tree.
#include <cstdlib>
#include <filesystem>
#include <string>

struct TestCertificate {
    TestCertificate(const std::filesystem::path& folder, const std::string& name)
        : certificate(folder / (name + ".crt")), key(folder / (name + ".key")) {
        const std::string command =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj "
            "/CN=localhost"
            " -addext subjectAltName=IP:127.0.0.1,DNS:localhost -keyout '" +
            key.string() + "' -out '" + certificate.string() + "' >/dev/null 2>&1";
        made = std::system(command.c_str()) == 0 && std::filesystem::exists(certificate);
    }

    std::filesystem::path certificate, key;
    bool made = false;
};

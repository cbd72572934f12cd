/*
 * Sends the record's three texts to the backend as one row: a read looks for the player's row,
 * then an update or an insert writes it, and each of these paths ends in finish. The static Upload
 * carries the running flag, the wish for another save and the callback from one answer to the
 * next. A caller asks wait_for_running first, because upload does not check the flag and would
 * replace the callback of a running save.
 */
#include "account/CloudSave.h"

#include "core/logo.h"
#include "core/seams/Account.h"
#include "engine/core/Log.h"
#include "platform/backend/Client.h"

namespace cloud_save {

namespace {

struct Upload {
    bool in_flight = false;
    bool asked_again = false;
    void (*ended)(bool saved) = nullptr;
};
Upload& upload_state() {
    static Upload state;
    return state;
}

// The flag drops before the callbacks, so a wait_for_running asked from inside them no longer
// answers true. Without an Account::scrip the repeat request stays set and is served when a later
// upload ends.
void finish(bool saved) {
    Upload& upload = upload_state();
    upload.in_flight = false;
    if (upload.ended) upload.ended(saved);
    if (upload.asked_again && Account::scrip) {
        upload.asked_again = false;
        Account::scrip->SaveToCloud();
    }
}

}  // namespace

bool wait_for_running() {
    Upload& upload = upload_state();
    if (upload.in_flight) upload.asked_again = true;
    return upload.in_flight;
}

void upload(backend::Client& client, const cloud_record::Texts& texts, void (*ended)(bool saved)) {
    upload_state().in_flight = true;
    upload_state().ended = ended;
    backend::Param values = nlohmann::json::object();
    for (std::size_t c = 0; c < texts.size(); ++c) values[cloud_record::columns[c]] = texts[c];
    // The values are copied into the callback, as `texts` is a reference that may be gone when the
    // answer comes; the client is asked for again for the same reason.
    client.get_my_rows(cloud_record::table, 1).then([values](const backend::Result& read) {
        backend::Client* signed_in = Account::client();
        const auto rows = read.json.find("rows");
        if (!signed_in || !read.is_success() || rows == read.json.end() || !rows->is_array()) {
            engine::log("cloud save: the read failed, " + read.status_code);
            return finish(false);
        }
        if (rows->empty()) {
            // Cleared before the insert, so a failed one leaves no id of an earlier row behind.
            logo::save1_indate = "";
            signed_in->insert_row(cloud_record::table, values).then([](const backend::Result& inserted) {
                const auto id = inserted.json.find("inDate");
                if (inserted.is_success() && id != inserted.json.end() && id->is_string())
                    logo::save1_indate = id->get<std::string>();
                finish(inserted.is_success());
            });
            return;
        }
        // A read row wraps its id as {"S": "..."}, while the insert's answer holds it as a plain
        // text. A missing id becomes a JSON null and ends the save as failed.
        const nlohmann::json& id =
            (*rows)[0].value("inDate", nlohmann::json::object()).value("S", nlohmann::json());
        if (!id.is_string()) return finish(false);
        logo::save1_indate = id.get<std::string>();
        signed_in
            ->update_row(cloud_record::table, id.get<std::string>(), signed_in->account_in_date(), values)
            .then([](const backend::Result& updated) {
                if (!updated.is_success())
                    engine::log("cloud save: the update failed, " + updated.status_code);
                finish(updated.is_success());
            });
    });
}

}  // namespace cloud_save

#pragma once
// The upload of the cloud record, one at a time. A save reads the player's newest row and updates it, or
// inserts one when the read found none, keeping the row's id (logo::save1_indate); a save asked for while
// one runs runs once it ends, on the profile of that moment. The upload outlives the room that started it
// (the client may answer in the next room's poll), so its state is the run's and its end goes to the
// account of the moment: `ended` (which captures nothing), then the save asked for meanwhile through
// Account::scrip.
#include "account/CloudRecord.h"

namespace backend {
class Client;
}

namespace cloud_save {

// True while an upload runs; the save asked for now then runs once it ends.
bool wait_for_running();

// Uploads the record's texts and tells `ended` whether they were saved.
void upload(backend::Client& client, const cloud_record::Texts& texts, void (*ended)(bool saved));

}  // namespace cloud_save

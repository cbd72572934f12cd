#pragma once
// The player's cloud record as the backend holds it, read whole before anything is written: the newest
// row of "save_data" or, for an account from before it, the older tables ("logo", whose text names the
// rows of "dog" and "cat" it goes with, else their newest). A read that fails, or a row whose columns
// are missing or no texts, refuses the record.
#include "account/CloudRecord.h"
#include "engine/routine/Routine.h"

namespace backend {
class Client;
}

namespace cloud_fetch {

enum class Fetched { record, none, refused };

// Reads the record's three texts into `texts`; `fetched` says what was found. Awaited by a routine of
// the caller, which keeps both alive meanwhile.
engine::Routine fetch(backend::Client& client, Fetched& fetched, cloud_record::Texts& texts);

}  // namespace cloud_fetch

#pragma once
// The operator's commands on a service: the fenlowe-backend tool and the
// game driver's "backend ..." commands both run them. Arguments are checked
// before anything changes; a bad one prints why and changes nothing.
//
//   players
//   post admin|rank TARGET TITLE ITEM COUNT [CONTENT]    TARGET: UID, nickname, account key or "all"
//   notice TITLE CONTENT
//   coupon create TITLE ITEM COUNT [CODES [USES]]
//   coupon redeem CODE UID
//   suspend TARGET | unsuspend TARGET
//   board BOARD TABLE COLUMN
//   seed BOARD NICKNAME SCORE                 (the player also gets a starter room in "rank_Info")
//   room PLAYER COLUMN VALUE                  (sets one column of the player's "rank_Info" row)
//   request PLAYER OTHER | accept PLAYER OTHER | message PLAYER OTHER TEXT   (as PLAYER's device)
//   rows TABLE
//   logs                                       (the game logs, oldest first)
//   fail CALL CODE|none|missing|ok [TIMES]   |   fail list   |   fail clear
//   delay CALL [POLLS [TIMES]]                (POLLS defaults to 50, one second of frames)
//   server-clock [set TIME | add SECONDS]     TIME: yyyy-MM-dd-HH-mm-ss, ISO UTC or epoch seconds
//   status 0|2
//   version VERSION 1|2
#include <ostream>
#include <string>
#include <vector>

#include "platform/backend/Service.h"

namespace backend {

// Exit codes: 0 done, 1 refused by the service, 2 bad arguments.
int run_operator_command(Service& service, const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err);
const char* operator_usage();

}  // namespace backend

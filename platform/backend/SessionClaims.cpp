/*
 * Keeps in line_sessions which connection holds each session token, stored by the token's hash. A
 * claim is read, judged and written in one transaction, and the server number taken from the
 * owner's connection id decides whether a standing claim can pass to someone else. The releasing
 * calls are plain deletes that do nothing when no row matches.
 */
#include "platform/backend/SessionClaims.h"

#include "platform/backend/Secrets.h"

namespace backend {

bool SessionClaims::claim(ConnectionId connection, const std::string& token) {
    const std::string hash = salted_hash("", token);
    Database& db = database_.db();
    return db.in_transaction([&] {
        auto select = db.prepare("SELECT connection FROM line_sessions WHERE token_hash = ?");
        select.bind(hash);
        if (!select.step()) {
            db.prepare("INSERT INTO line_sessions (token_hash, connection) VALUES (?, ?)")
                .bind(hash)
                .bind(connection)
                .run();
            return true;
        }
        const ConnectionId owner = select.integer(0);
        // Claiming again on the same connection succeeds without a write, so a repeated call does
        // no harm.
        if (owner == connection) return true;
        // A connection of this server is open as long as its claim stands: closing lets go of it.
        const int64_t server = server_of(owner);
        // The bus is asked only about other servers; a claim held on this one refuses at once.
        if (server == bus_.server() || bus_.alive(server)) return false;
        db.prepare("UPDATE line_sessions SET connection = ? WHERE token_hash = ?")
            .bind(connection)
            .bind(hash)
            .run();
        return true;
    });
}

// The connection in the condition matters: a late release by a former holder must not delete the
// claim of the connection that has taken the token over.
void SessionClaims::release(ConnectionId connection, const std::string& token) {
    database_.db()
        .prepare("DELETE FROM line_sessions WHERE token_hash = ? AND connection = ?")
        .bind(salted_hash("", token))
        .bind(connection)
        .run();
}

void SessionClaims::release_all(ConnectionId connection) {
    database_.db().prepare("DELETE FROM line_sessions WHERE connection = ?").bind(connection).run();
}

// A server's connection ids fill the half-open range from its own base up to the base of the next
// number, so one range finds them all.
void SessionClaims::forget_server(int64_t server) {
    database_.db()
        .prepare("DELETE FROM line_sessions WHERE connection >= ? AND connection < ?")
        .bind(server_base(server))
        .bind(server_base(server + 1))
        .run();
}

}  // namespace backend

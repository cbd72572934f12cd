#pragma once
// The network code's one view of Boost: Beast's WebSocket over Asio's TCP, under short names.
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

namespace backend::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

}  // namespace backend::net

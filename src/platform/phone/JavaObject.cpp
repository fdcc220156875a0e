/*
 * Holds the two failure paths of JavaObject's templates, so that a null object or a mismatched
 * result becomes a JavaException naming the member.
 */
#include "platform/phone/JavaObject.h"

#include <string>

namespace Quor::Tumbo {

JavaPeer& JavaObject::Peer(std::string_view member) const {
    if (!_peer)
        throw JavaException("Java member " + std::string(member) + " was asked of a null object");
    return *_peer;
}

void JavaObject::ThrowWrongType(std::string_view member) {
    throw JavaException("Java member " + std::string(member) + " gave a value of another type");
}

} // namespace Quor::Tumbo

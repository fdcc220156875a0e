#pragma once

#include "messages/streams/MessageEngineToGame.h"
#include "messages/streams/MessageGameToEngine.h"

#include <QString>

namespace Quor::Tumbo {

/// What a channel needs of the union that it carries.
class IMessageWrapper {
public:
    virtual ~IMessageWrapper() = default;

    virtual void Unpack(Plix::Reader& reader) = 0;
    virtual void Pack(Plix::Writer& writer) const = 0;
    virtual int Size() const = 0;
    /// Whether the union holds a member.
    virtual bool IsValid() const = 0;
    /// The tag's name, or its digits when it has none.
    virtual QString GetTag() const = 0;
};

template <class Union>
class MessageWrapper final : public IMessageWrapper {
public:
    void Unpack(Plix::Reader& reader) override { message.Unpack(reader); }
    void Pack(Plix::Writer& writer) const override { message.Pack(writer); }
    int Size() const override { return message.Size(); }
    bool IsValid() const override { return message.HasMember(); }
    QString GetTag() const override { return QString::fromStdString(Plix::EnumName(message.GetTag())); }

    Union message;
};

namespace VizInterface {
class MessageViz;
}

using RobotMessageIn = MessageWrapper<ExternalInterface::MessageEngineToGame>;
using RobotMessageOut = MessageWrapper<ExternalInterface::MessageGameToEngine>;
using MessageVizWrapper = MessageWrapper<VizInterface::MessageViz>;

} // namespace Quor::Tumbo

/*
 * Keeps the services of the one live run in a table indexed by slot, with a list of the order they
 * were filled in. Without a run, a lookup gives null, while filling a slot ends the program.
 */
#include "platform/core/Runtime.h"

#include "platform/core/Guard.h"

namespace Quor::Tumbo {
namespace {
Runtime* current = nullptr;
}

Runtime::Runtime() {
    if (current)
        qFatal("A second Runtime was made while the first exists.");
    current = this;
}

Runtime::~Runtime() {
    Guard([] { Ending(); });
    // A service made by a dying one's destructor joins the end of the list and goes next.
    while (!_fillOrder.empty())
        FillSlot(_fillOrder.back(), nullptr);
    // Cleared last, as dying services still look others up through it.
    current = nullptr;
}

bool Runtime::Exists() {
    return current != nullptr;
}

std::size_t Runtime::NewSlot() {
    static std::size_t count = 0;
    return count++;
}

void* Runtime::FindSlot(std::size_t slot) {
    return current && slot < current->_slots.size() ? current->_slots[slot].get() : nullptr;
}

void Runtime::FillSlot(std::size_t slot, std::shared_ptr<void> service) {
    if (!current)
        qFatal("A service was asked for without a Runtime.");
    if (slot >= current->_slots.size())
        current->_slots.resize(slot + 1);
    std::erase(current->_fillOrder, slot);
    if (service)
        current->_fillOrder.push_back(slot);
    // The old service dies only after the table is whole again: its destructor may use other services.
    current->_slots[slot].swap(service);
}

} // namespace Quor::Tumbo

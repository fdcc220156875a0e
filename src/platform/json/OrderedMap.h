#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quor::Tumbo {

/// A small map that keeps its entries in the order they were added, with the interface of std::map. Look-ups are
/// linear, and adding or erasing an entry invalidates references to the others.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            insert_or_assign(key, value);
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    iterator find(const Key& key) { return std::ranges::find(_entries, key, &value_type::first); }
    const_iterator find(const Key& key) const { return std::ranges::find(_entries, key, &value_type::first); }
    bool contains(const Key& key) const { return find(key) != end(); }

    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const Key& key) const {
        const auto entry = find(key);
        if (entry == end())
            throw std::out_of_range("The map has no such key.");
        return entry->second;
    }

    /// A copy of the key's value, or the fallback when the key is absent.
    Value value(const Key& key, Value fallback = {}) const {
        const auto entry = find(key);
        return entry == end() ? fallback : entry->second;
    }

    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        if (const auto entry = find(key); entry != end())
            return {entry, false};
        _entries.emplace_back(key, Value(std::forward<Args>(args)...));
        return {end() - 1, true};
    }

    /// An entry that exists keeps its place.
    void insert_or_assign(const Key& key, Value value) {
        if (const auto entry = find(key); entry != end())
            entry->second = std::move(value);
        else
            _entries.emplace_back(key, std::move(value));
    }

    iterator erase(const_iterator entry) { return _entries.erase(entry); }
    std::size_t erase(const Key& key) {
        const auto entry = find(key);
        if (entry == end())
            return 0;
        _entries.erase(entry);
        return 1;
    }
    void clear() { _entries.clear(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

} // namespace Quor::Tumbo

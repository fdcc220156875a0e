#pragma once

#include <algorithm>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quor::Tumbo {

/// A map that keeps its entries in the order they were added, with the interface of std::map. A small one is searched
/// in order; beyond a few entries an index by key keeps a look-up logarithmic, so that a map read from a file of many
/// thousand entries fills in n log n. Adding or erasing an entry invalidates references to the others, and erasing one
/// takes linear time.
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

    iterator find(const Key& key) { return begin() + std::ptrdiff_t(Position(key)); }
    const_iterator find(const Key& key) const { return begin() + std::ptrdiff_t(Position(key)); }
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
        Append(key, Value(std::forward<Args>(args)...));
        return {end() - 1, true};
    }

    /// An entry that exists keeps its place.
    void insert_or_assign(const Key& key, Value value) {
        if (const auto entry = find(key); entry != end())
            entry->second = std::move(value);
        else
            Append(key, std::move(value));
    }

    iterator erase(const_iterator entry) {
        const std::size_t position = std::size_t(entry - begin());
        if (!_positions.empty()) {
            _positions.erase(entry->first);
            for (auto& [key, later] : _positions) {
                if (later > position)
                    --later;
            }
        }
        return _entries.erase(entry);
    }
    std::size_t erase(const Key& key) {
        const auto entry = find(key);
        if (entry == end())
            return 0;
        erase(entry);
        return 1;
    }
    void clear() {
        _entries.clear();
        _positions.clear();
    }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    /// Up to this many entries, a search in order is as quick as the index, and costs nothing to keep.
    static constexpr std::size_t kSearchedInOrder = 16;

    /// Of the entry with that key, or the number of entries when there is none.
    std::size_t Position(const Key& key) const {
        if (_positions.empty())
            return std::size_t(std::ranges::find(_entries, key, &value_type::first) - _entries.begin());
        const auto position = _positions.find(key);
        return position == _positions.end() ? _entries.size() : position->second;
    }

    void Append(const Key& key, Value value) {
        _entries.emplace_back(key, std::move(value));
        if (!_positions.empty()) {
            _positions.emplace(key, _entries.size() - 1);
        } else if (_entries.size() > kSearchedInOrder) {
            for (std::size_t position = 0; position < _entries.size(); ++position)
                _positions.emplace(_entries[position].first, position);
        }
    }

    std::vector<value_type> _entries;
    std::map<Key, std::size_t> _positions;
};

} // namespace Quor::Tumbo

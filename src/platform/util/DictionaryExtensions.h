#pragma once

/// Helpers for the standard and the Qt map types alike.
namespace Quor::Tumbo::DictionaryExtensions {

/// A new map with the entries of all the given ones. Where they share a key, the last of them wins.
template <typename Map, typename... Others>
Map MergeLeft(const Map& me, const Others&... others) {
    Map merged = me;
    [[maybe_unused]] const auto overwriteWith = [&merged](const auto& entries) {
        for (const auto& [key, value] : entries)
            merged[key] = value;
    };
    [[maybe_unused]] const auto merge = [&](const auto& other) {
        if constexpr (requires { other.asKeyValueRange(); })
            overwriteWith(other.asKeyValueRange());
        else
            overwriteWith(other);
    };
    (merge(others), ...);
    return merged;
}

} // namespace Quor::Tumbo::DictionaryExtensions

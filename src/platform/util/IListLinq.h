#pragma once

#include "platform/core/Random.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <ranges>
#include <type_traits>
#include <unordered_set>
#include <vector>

/// Small queries and in-place changes on indexable lists.
namespace Quor::Tumbo::IListLinq {

template <class L>
concept List = std::ranges::random_access_range<L> && std::ranges::sized_range<L>;

template <class L>
using Element = std::ranges::range_value_t<L>;

template <class L>
concept NumberList = List<L> && std::is_arithmetic_v<Element<L>>;

/// An empty predicate matches every element.
template <class L>
using Predicate = std::function<bool(const Element<L>&)>;

namespace Detail {

/// Applies the operation so that integers wrap instead of overflowing.
template <class Number>
Number Wrapping(auto operation, Number a, Number b) {
    if constexpr (std::is_integral_v<Number>)
        return static_cast<Number>(operation(static_cast<std::uintmax_t>(a), static_cast<std::uintmax_t>(b)));
    else
        return operation(a, b);
}

template <class Number>
Number Negated(Number value) {
    return Wrapping(std::multiplies(), value, Number(-1));
}

template <class Number>
Number Quotient(Number a, Number b) {
    if (std::is_integral_v<Number> && b == 0)
        return 0;
    return b == Number(-1) ? Negated(a) : a / b;
}

void Combine(auto& list, const auto& second, auto operation) {
    std::ranges::transform(list, second, std::ranges::begin(list),
                           [&](auto a, auto b) { return Wrapping(operation, a, b); });
}

/// Visits the indices that the list had at first and still has, since `visit` may grow or shrink it.
void ForEachIndex(auto& list, auto visit) {
    const auto count = std::ranges::ssize(list);
    for (std::ptrdiff_t i = 0; i < std::min(count, std::ranges::ssize(list)); ++i)
        visit(i);
}

} // namespace Detail

template <NumberList L>
Element<L> Sum(const L& list) {
    Element<L> sum = 0;
    for (const auto value : list)
        sum = Detail::Wrapping(std::plus(), sum, value);
    return sum;
}

/// The type's lowest value for an empty list; never not-a-number.
template <NumberList L>
Element<L> Max(const L& list) {
    auto largest = std::numeric_limits<Element<L>>::lowest();
    for (const auto value : list)
        largest = std::max(largest, value);
    return largest;
}

/// The type's highest value for an empty list; never not-a-number.
template <NumberList L>
Element<L> Min(const L& list) {
    auto smallest = std::numeric_limits<Element<L>>::max();
    for (const auto value : list)
        smallest = std::min(smallest, value);
    return smallest;
}

// The four operations work element by element, as far as the shorter list goes.
template <NumberList L>
void Add(L& list, const L& second) {
    Detail::Combine(list, second, std::plus());
}

template <NumberList L>
void Subtract(L& list, const L& second) {
    Detail::Combine(list, second, std::minus());
}

template <NumberList L>
void Multiply(L& list, const L& second) {
    Detail::Combine(list, second, std::multiplies());
}

/// An integer divided by zero gives zero.
template <NumberList L>
void Divide(L& list, const L& second) {
    std::ranges::transform(list, second, std::ranges::begin(list), Detail::Quotient<Element<L>>);
}

template <NumberList L>
void Invert(L& list) {
    std::ranges::transform(list, std::ranges::begin(list), Detail::Negated<Element<L>>);
}

template <List L>
void Fill(L& list, const Element<L>& value) {
    std::ranges::fill(list, value);
}

void FillDefault(List auto& list) {
    Fill(list, {});
}

void Zero(NumberList auto& list) {
    FillDefault(list);
}

template <List L>
bool Any(const L& list, const Predicate<L>& predicate = {}) {
    return std::ranges::any_of(list, [&](const auto& element) { return !predicate || predicate(element); });
}

template <List L>
Element<L> FirstOrDefault(const L& list, const Predicate<L>& predicate = {}) {
    for (const auto& element : list) {
        if (!predicate || predicate(element))
            return element;
    }
    return {};
}

/// A lazy view, from the last element to the first.
auto Reversed(const List auto& list) {
    return std::views::reverse(list);
}

template <List L>
Element<L> LastOrDefault(const L& list, const Predicate<L>& predicate = {}) {
    return FirstOrDefault(Reversed(list), predicate);
}

template <List L>
std::vector<Element<L>> ToList(const L& list) {
    return {std::ranges::begin(list), std::ranges::end(list)};
}

/// The action may change an indexable list, which is why it gets a copy of each element.
template <std::ranges::input_range Sequence>
void ForEach(const Sequence& sequence, auto action) {
    if constexpr (List<Sequence>)
        Detail::ForEachIndex(sequence, [&](auto i) { action(Element<Sequence>(std::ranges::begin(sequence)[i])); });
    else
        std::ranges::for_each(sequence, action);
}

template <List L>
void UpdateEach(L& list, auto func) {
    Detail::ForEachIndex(list, [&](auto i) {
        Element<L> updated = func(Element<L>(std::ranges::begin(list)[i]));
        if (i < std::ranges::ssize(list))
            std::ranges::begin(list)[i] = std::move(updated);
    });
}

template <List L>
auto SelectList(const L& list, auto selector) {
    std::vector<std::decay_t<std::invoke_result_t<decltype(selector)&, const Element<L>&>>> selected;
    selected.reserve(std::ranges::size(list));
    ForEach(list, [&](const Element<L>& element) { selected.push_back(std::invoke(selector, element)); });
    return selected;
}

auto SelectArray(const List auto& list, auto selector) {
    return SelectList(list, std::move(selector));
}

void ReverseInPlace(List auto& list) {
    std::ranges::reverse(list);
}

template <List L>
std::unordered_set<Element<L>> Unique(const L& list) {
    return {std::ranges::begin(list), std::ranges::end(list)};
}

template <List L>
std::vector<Element<L>> UniqueArray(const L& list) {
    const auto unique = Unique(list);
    return {unique.begin(), unique.end()};
}

/// A list equals itself whatever the comparer says.
template <List L, class Comparer = std::equal_to<>>
bool SequenceEquals(const L& a1, const L& a2, Comparer comparer = {}) {
    return &a1 == &a2 || std::ranges::equal(a1, a2, comparer);
}

void Shuffle(List auto& list) {
    const auto first = std::ranges::begin(list);
    for (auto n = static_cast<int>(std::ranges::size(list)); n > 1; --n)
        std::ranges::iter_swap(first + Random::Range(0, n), first + (n - 1));
}

} // namespace Quor::Tumbo::IListLinq

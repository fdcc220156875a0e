#include "tools/plixc/Ordering.h"

#include <set>

namespace Quor::Plixc {
namespace {

/// A depth-first walk that numbers each definition after everything it contains.
class TypeOrder {
public:
    void Visit(const Definition& definition) {
        if (_ranks.contains(&definition))
            return;
        _open.insert(&definition);
        for (const Field& field : definition.fields) {
            if (_open.contains(field.definition))
                throw DefinitionError(field.location, "'" + field.definition->name + "' contains itself");
            if (field.definition)
                Visit(*field.definition);
        }
        _open.erase(&definition);
        _ranks.emplace(&definition, _ranks.size());
    }

    std::size_t Rank(const Definition& definition) const { return _ranks.at(&definition); }

private:
    std::set<const Definition*> _open;
    std::map<const Definition*, std::size_t> _ranks;
};

/// Follows the includes of the generated headers. Those of unions don't count: they only declare their members.
class IncludeWalk {
public:
    void Visit(const SourceFile& file) {
        if (!_seen.insert(&file).second)
            return;
        _open.insert(&file);
        for (const Definition& definition : file.definitions) {
            if (definition.kind != Definition::Kind::Record)
                continue;
            for (const Field& field : definition.fields) {
                if (field.definition && field.definition->file != &file)
                    Follow(field);
            }
        }
        _open.erase(&file);
    }

private:
    void Follow(const Field& field) {
        const SourceFile& target = *field.definition->file;
        if (_open.contains(&target))
            throw DefinitionError(field.location, "this file and " + target.stem + ".plix need each other");
        Visit(target);
    }

    std::set<const SourceFile*> _seen;
    std::set<const SourceFile*> _open;
};

} // namespace

void SortByDependency(Schema& schema) {
    IncludeWalk includes;
    for (SourceFile& file : schema.files) {
        // A fresh order for each file, so that an edit elsewhere never reshuffles its header.
        TypeOrder order;
        for (const Definition& definition : file.definitions)
            order.Visit(definition);
        file.definitions.sort([&](const Definition& a, const Definition& b) { return order.Rank(a) < order.Rank(b); });
    }
    for (const SourceFile& file : schema.files)
        includes.Visit(file);
}

} // namespace Quor::Plixc

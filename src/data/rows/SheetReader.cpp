/*
 * Turns a sheet into row objects. The overload taking a sheet entry resolves the row class and the
 * CSV file, then passes the parsed table to the other overload, which creates one object per table
 * row and fills it cell by cell. A column matching a stored field goes through that field's codec,
 * and one without a match is offered to the row itself. Failures leave as exceptions, so a caller
 * gets the full list or none.
 */
#include "data/rows/SheetReader.h"

#include "engine/app/Application.h"
#include "engine/content/CsvReader.h"
#include "engine/content/Resources.h"
#include "engine/content/Table.h"
#include "engine/types/Codecs.h"

#include <fmt/format.h>

namespace Torvane {

namespace {

/// References in cells name content: an asset, a sprite, a template.
class CellReadContext final : public Engine::ReadContext {
public:
    Engine::Object* ResolveReference(const Engine::Content::Node& node,
                                     const Engine::TypeInfo& expected) override {
        Engine::Object* found = Engine::Application::Current().GetResources().Load(node.Text(), expected);
        if (!found)
            node.Fail(fmt::format("there is no {} named '{}'", expected.Name(), node.Text()));
        return found;
    }
};

// Both checks rely on Fail not returning, since the pointer is dereferenced right after the first
// one.
const Engine::TypeInfo& RowType(const SheetList::Sheet& sheet, const Engine::TypeInfo& baseNodeType) {
    const Engine::TypeInfo* type = Engine::TypeRegistry::Instance().Find(sheet.rowClass);
    if (!type)
        sheet.where.Fail(fmt::format("there is no row class '{}'", sheet.rowClass));
    if (!type->IsA(baseNodeType) || !type->CanCreate())
        sheet.where.Fail(
            fmt::format("'{}' is not a concrete row class of {}", sheet.rowClass, baseNodeType.Name()));
    return *type;
}

// "items/weapons" gives "weapons"; a name without a slash comes back whole. The result is a view
// into the argument, which must outlive it.
std::string_view LastSegment(std::string_view name) {
    const std::size_t slash = name.find_last_of('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

void ReadCell(DataStorageNode& row, const Engine::Content::Table& table, std::size_t index,
              std::string_view sheet, const std::string& column, CellReadContext& context) {
    const std::string& text = table.Text(index, column);
    if (const Engine::FieldInfo* field = row.Type().FindField(column)) {
        if (!text.empty()) // an empty cell keeps the field's default
            field->codec->Read(field->address(static_cast<Engine::Object*>(&row)), table.Cell(index, column),
                               context);
        return;
    }
    // Reached for empty cells too, so an override of ReadColumn must cope with empty text.
    if (!row.ReadColumn({table, index, sheet, column, text}))
        table.Fail(index, column, fmt::format("{} has no field of this name", row.Type().Name()));
}

} // namespace

std::vector<DataStorageNode*> SheetReader::ReadRows(const SheetList::Sheet& sheet,
                                                    const Engine::TypeInfo& baseNodeType) {
    const Engine::TypeInfo& type = RowType(sheet, baseNodeType);
    const Engine::Content::Resource* file = Engine::Application::Current().GetResources().Index().Find(
        sheet.name, Engine::Content::ResourceKind::Table);
    if (!file)
        sheet.where.Fail(fmt::format("there is no sheet '{}'", sheet.name));
    return ReadRows(Engine::Content::CsvReader::Read(file->path), type, LastSegment(file->name));
}

std::vector<DataStorageNode*> SheetReader::ReadRows(const Engine::Content::Table& table,
                                                    const Engine::TypeInfo& rowType,
                                                    std::string_view sheetName) {
    CellReadContext context;
    std::vector<DataStorageNode*> rows;
    try {
        for (std::size_t index = 0; index < table.RowCount(); ++index) {
            auto& row = static_cast<DataStorageNode&>(Engine::DataAsset::Create(rowType));
            row.SetName(fmt::format("{}:{}", sheetName, table.GetRow(index).line));
            // Recorded before its cells are read, so that the handler below also destroys the row
            // whose cell failed.
            rows.push_back(&row);
            for (const std::string& column : table.Columns())
                ReadCell(row, table, index, sheetName, column, context);
            // Both hooks run once this row's cells are in but before later rows exist, so neither
            // can count on rows further down the sheet.
            row.OnRowRead(sheetName);
            row.OnLoaded();
        }
    } catch (...) { // a sheet loads whole or not at all
        for (DataStorageNode* row : rows)
            Engine::Application::Current().DestroyImmediate(*row);
        throw;
    }
    return rows;
}

} // namespace Torvane

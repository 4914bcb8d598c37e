#include "database/DataFile.h"

#include "database/formulas/FormulaEngine.h"
#include "support/Diagnostics.h"

#include <cmath>
#include <limits>
#include <variant>

namespace {

const QString kItemId = QStringLiteral("item_id");
const QString kItemCount = QStringLiteral("db_total");

// The two evaluators differ in what they make of a String or Category value.
using TextConversion = QJSValue (*)(const QString& text, int type);

QJSValue numberOrText(const QString& text, int)
{
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber ? QJSValue(number) : QJSValue(text);
}

QJSValue extractedNumberOrText(const QString& text, int type)
{
    if (type == FIELD_STRING && !text.isEmpty() && numberOrText(text, type).isString())
        return text;
    return CDataFile::extractNumber(text);
}

// Gives the script the field's value, if its type has a variable. True when that value is a text.
bool passField(FormulaEngine& engine, const slinedata& record, int index, const sFieldDesc& field,
               TextConversion convert)
{
    QJSValue value;
    switch (field.type) {
    case FIELD_NUMBER:
        value = record.getDouble(index, field.type, field.key);
        break;
    case FIELD_INTEGER:
    case FIELD_RATING:
        value = record.getInt(index, field.type, field.key);
        break;
    case FIELD_STRING:
    case FIELD_CATEGORY:
        value = convert(record.getString(index, field.type, field.key), field.type);
        break;
    case FIELD_DATE:
        value = engine.makeDate(record.getInt(index, field.type, field.key));
        break;
    default:
        return false;
    }
    const bool isText = value.isString();
    engine.setField(field.key, value);
    return isText;
}

// A script for the general evaluator, with the fields that it mentions.
class Calculation
{
public:
    Calculation(FormulaEngine& engine, const sDocument& doc, const QString& script) : m_engine(engine), m_doc(doc)
    {
        m_engine.select(script);
        m_needsItemCount = script.contains(kItemCount);
        for (int index = 0; index < doc.fieldCount(); ++index) {
            const QString& key = doc.docHeader[index].key;
            if (script.contains(key) && script.contains(FormulaEngine::variableOf(key)))
                m_fields.append(index);
        }
    }

    // A text when one of the fields went in as a text, else a number.
    [[nodiscard]] std::variant<double, QString> resultFor(const slinedata& record, int id, int itemCount) const
    {
        bool isText = false;
        for (const int index : m_fields)
            isText |= passField(m_engine, record, index, m_doc.docHeader[index], extractedNumberOrText);
        m_engine.setVariable(kItemId, id);
        if (m_needsItemCount)
            m_engine.setVariable(kItemCount, itemCount);

        if (isText)
            return m_engine.run(FormulaEngine::Convert::AlwaysToText).text;
        return m_engine.run(FormulaEngine::Convert::TextUnlessNumeric).number;
    }

private:
    FormulaEngine& m_engine;
    const sDocument& m_doc;
    QVector<int> m_fields;
    bool m_needsItemCount;
};

void storeNumber(slinedata& record, int index, const sFieldDesc& field, double number)
{
    using IntLimits = std::numeric_limits<int>;
    if (field.type == FIELD_NUMBER)
        record.setNumber(index, number, field.key);
    else if (field.type == FIELD_RATING)
        record.setRating(index, int(std::clamp<double>(number, 0, sRatingValue::kMaxStars)), field.key);
    else if (std::trunc(number) >= IntLimits::min() && std::trunc(number) <= IntLimits::max())
        record.setInt(index, int(number), field.type, field.key);
}

} // namespace

FormulaEngine& CDataFile::formulas()
{
    if (!formulaEngine)
        formulaEngine = std::make_shared<FormulaEngine>();
    if (m_openFormulaPasses == 0)
        formulaEngine->forgetInterruptions();
    return *formulaEngine;
}

FormulaPass::FormulaPass(CDataFile& data) : m_data(data)
{
    if (m_data.m_openFormulaPasses++ == 0 && m_data.formulaEngine)
        m_data.formulaEngine->forgetInterruptions();
}

FormulaPass::~FormulaPass()
{
    if (--m_data.m_openFormulaPasses == 0 && m_data.formulaEngine)
        m_data.formulaEngine->forgetInterruptions();
}

double CDataFile::calcFormula(const slinedata* record, const QString& script, int size, bool& isError, int id,
                              QString* stringResultValue)
{
    debugMessage(QStringLiteral("CDataFile::calcFormula(CDataFile::slinedata *ld, QString &script, int size, "
                                "bool &isError, int id, bool textIfNotConvertible, QString* stringResultValue )"));
    isError = true;
    KZ_RETURN_IF_NULL(record, 112001, 0);

    const auto result = Calculation(formulas(), doc, script).resultFor(*record, id, size);
    if (const double* number = std::get_if<double>(&result)) {
        isError = std::isnan(*number);
        return *number;
    }
    isError = false;
    if (stringResultValue)
        *stringResultValue = std::get<QString>(result);
    return 0;
}

void CDataFile::calcFormulaField(const QString& formula, const QString& nameField)
{
    debugMessage(QStringLiteral(" CDataFile::calcFormulaField(QString formula, QString nameField)"));
    const int index = fieldIndexByKey(nameField);
    const int type = doc.fieldType(index);
    if (type != FIELD_NUMBER && type != FIELD_INTEGER && type != FIELD_RATING)
        return;

    const FormulaPass pass(*this);
    const Calculation calculation(formulas(), doc, formula);
    for (int id = 0; id < doc.recordCount(); ++id) {
        slinedata& record = *doc.records[id];
        const auto result = calculation.resultFor(record, id, doc.recordCount());
        if (const double* number = std::get_if<double>(&result); number && !std::isnan(*number))
            storeNumber(record, index, doc.docHeader.at(index), *number);
    }
}

void CDataFile::recalcFormulas(slinedata* record, int id)
{
    for (int index = 0; index < doc.fieldCount(); ++index) {
        if (doc.docHeader.at(index).type == FIELD_FORMULA)
            recalcFormulaField(record, index, id);
    }
}

void CDataFile::recalcAllRecords()
{
    if (fieldIndexByType(FIELD_FORMULA) < 0)
        return;
    const FormulaPass pass(*this);
    for (int index = 0; index < doc.recordCount(); ++index)
        recalcFormulas(doc.recordAt(index), index);
}

void CDataFile::recalcFormulaField(slinedata* record, int fieldIndex, int id)
{
    sFormulaValue* value = record ? record->valueAs<sFormulaValue>(fieldIndex) : nullptr;
    if (!value || doc.fieldType(fieldIndex) != FIELD_FORMULA)
        return;

    const QVector<sFieldDesc>& fields = doc.docHeader;
    const sFieldDesc& field = fields[fieldIndex];
    FormulaEngine& engine = formulas();
    engine.select(value->script.isEmpty() ? field.values.value(0) : value->script);
    for (int index = 0; index < fields.size(); ++index) {
        if (engine.mayReadField(fields[index].key))
            passField(engine, *record, index, fields[index], numberOrText);
    }
    engine.setVariable(kItemId, id);

    if (field.isTextFormula()) {
        value->storedText = value->textResult = engine.run(FormulaEngine::Convert::AlwaysToText).text;
    } else {
        const FormulaEngine::Result result = engine.run(FormulaEngine::Convert::TextUnlessNumeric);
        value->result = result.number;
        value->textResult = result.text;
    }
}

#pragma once

#include "fields/FieldTable.h"

#include <QSettings>
#include <QString>
#include <QtGlobal>

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// What a program tells the binder of the kinds of value its records hold: `Control`, what shows
// one field (a control, or a control and what goes with it), and for a field of each kind
//   fits(control, field)            whether the control is one that shows the field's kind
//   show(control, field, record)    the record's value onto the control
//   take(control, field, record)    the control's value into the record
//   store(settings, field, record)  the record's value into the settings, under the program's
//                                   keys for the field
//   load(settings, field, record)   the value the settings keep into the record; false, with the
//                                   record as it was, when they keep none or one the field would
//                                   refuse
template<class Kinds, class Record>
concept FieldKinds = requires(const Kinds& kinds, const typename Kinds::Control& control,
    const fields::FieldOf<Record>& field, Record& record, const Record& shown, QSettings& settings,
    const QSettings& stored)
{
    {
        kinds.fits(control, field)
        } -> std::same_as<bool>;
    kinds.show(control, field, shown);
    kinds.take(control, field, record);
    kinds.store(settings, field, shown);
    {
        kinds.load(stored, field, record)
        } -> std::same_as<bool>;
};

// Binds each field of a record's table to what shows it in a window, in the table's order: reads
// the record off the controls, shows a record on them, keeps the remembered fields in the
// settings and brings them back. How a kind of value looks in a control and in the settings is
// the program's (`Kinds`); the order, which fields are remembered and the check that each field
// has a control of its kind are the table's.
template<class Record, class Kinds>
requires FieldKinds<Kinds, Record>
class FieldBinder
{
public:
    using Control = typename Kinds::Control;

    explicit FieldBinder(Kinds kinds = {})
        : kinds_(std::move(kinds))
    { }

    // One control for each field, in the table's order. A control of another kind than its
    // field's, or a count other than the table's, is a fault of the program: it stops at once,
    // naming the window (`owner`) and the field.
    void bind(const QString& owner, std::initializer_list<Control> controls)
    {
        const auto table = fields::fieldTable<Record>;
        if (controls.size() != table.size())
            qFatal("%s: %zu controls for %zu fields", qPrintable(owner), controls.size(),
                table.size());
        controls_.assign(controls);
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (!kinds_.fits(controls_[i], table[i]))
                qFatal("%s: the control of %s is of another kind", qPrintable(owner),
                    std::string(table[i].name).c_str());
        }
    }

    // The record as the controls stand.
    Record read() const
    {
        Record record;
        const auto table = fields::fieldTable<Record>;
        for (std::size_t i = 0; i < table.size(); ++i)
            kinds_.take(controls_[i], table[i], record);
        return record;
    }

    // Sets every control from the record.
    void show(const Record& record) const
    {
        const auto table = fields::fieldTable<Record>;
        for (std::size_t i = 0; i < table.size(); ++i)
            kinds_.show(controls_[i], table[i], record);
    }

    // The remembered fields, as the controls stand, into the settings.
    void remember(QSettings& settings) const
    {
        const Record record = read();
        for (const auto& field : fields::fieldTable<Record>) {
            if (fields::isRemembered(field))
                kinds_.store(settings, field, record);
        }
    }

    // Shows each remembered field whose value the settings keep and the field takes; every
    // other control stays as it is.
    void restore(const QSettings& settings) const
    {
        Record record = read();
        const auto table = fields::fieldTable<Record>;
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (fields::isRemembered(table[i]) && kinds_.load(settings, table[i], record))
                kinds_.show(controls_[i], table[i], record);
        }
    }

private:
    Kinds kinds_;
    std::vector<Control> controls_;
};

} // namespace platform

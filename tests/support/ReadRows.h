#pragma once

#include "table/Columns.h"
#include "table/TableFormat.h"
#include "table/TableReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Every row of a table after its header, read by `Table` (ButtonTable, AdTable) as a batch reads
// it: one entry per row, nothing for a faulty one, and every fault.
template<typename Table> struct Rows
{
    std::vector<decltype(std::declval<const Table&>().read(
        std::declval<const table::Row&>(), std::declval<table::Faults&>()))>
        records;
    std::vector<table::RowError> errors;
};

template<typename Table> Rows<Table> readRows(const std::string& bytes)
{
    Rows<Table> read;
    std::istringstream scan(bytes);
    const table::TableFormat format = table::detectFormat(scan);
    std::istringstream in(bytes);
    table::TableReader reader(in, format);
    table::Row row;
    EXPECT_TRUE(reader.next(row));
    table::Faults faults;
    const Table columns(row, faults);
    while (reader.next(row))
        read.records.push_back(columns.read(row, faults));
    read.errors = faults.listed();
    EXPECT_FALSE(reader.error());
    return read;
}

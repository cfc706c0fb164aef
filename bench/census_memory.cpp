// SPDX-License-Identifier: GPL-3.0-or-later
// Not a benchmark of its own: takes one census of the database named by its argument, as the
// window does before it offers the choice of contacts (with each record kept for the fill), and
// prints the process's peak resident memory, which bench/README.md holds against the input's size.

#include <sys/resource.h>

#include <cstdio>
#include <memory>

#include "conversion/conversion_lists.h"
#include "conversion/country_census.h"
#include "conversion/fill_plan.h"
#include "conversion/region_table.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: census_memory DATABASE\n");
    return 2;
  }
  auto lists = std::make_unique<veltrano::ConversionLists>();
  veltrano::FillRegionTable(*lists);
  const veltrano::CountryCensus census = veltrano::TakeCountryCensus(argv[1], *lists, {}, true);
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  const long afterCensus = usage.ru_maxrss;
  // The plan that the dialog recomputes, on top of the census.
  veltrano::FillRequest request;
  if (auto row = veltrano::FindRow(census, {"Germany", std::nullopt})) request.rows.push_back(*row);
  const veltrano::FillPlan plan = veltrano::PlanFill(census, request);
  ::getrusage(RUSAGE_SELF, &usage);
  std::printf(
      "records %llu, groups %zu, peak after the census %ld KiB, after a plan %ld KiB (%llu kept)\n",
      static_cast<unsigned long long>(census.Records()), census.Groups().size(), afterCensus,
      usage.ru_maxrss, static_cast<unsigned long long>(plan.total));
  return 0;
}

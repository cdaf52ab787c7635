import { Link } from "@tanstack/react-router";
import { translate } from "../../foundation/i18n/i18n";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import type { ListSearch } from "../../foundation/table/listSearchSchema";
import type { ListPage } from "../../foundation/table/useListPage";
import { amountCell } from "../model/cells";

/** A projects catalogue's search (tasks, teams): the list's, and whether the new entry's dialog is open. */
export type CatalogueSearch = ListSearch & { create?: boolean };

/** The dialog for a new entry, open while the address says `create`. */
export const newInCatalogueAddress = (search: CatalogueSearch, page: ListPage<CatalogueSearch>) => ({
  open: search.create === true,
  setOpen: (open: boolean) => page.update({ create: open || undefined }),
});

/** The entry's name, linked to its edit page. */
export function catalogueNameColumn<Row extends TableRow & { id: string; name: string }>(
  editTo: "/project/tasks/$id/edit" | "/project/teams/$id/edit",
): DataTableColumn<Row> {
  return {
    key: "name",
    label: translate("label.name", "Name"),
    sortable: true,
    render: (row) => (
      <Link to={editTo} params={{ id: row.id }}>
        {row.name}
      </Link>
    ),
    csvValue: (row) => row.name,
  };
}

/** The entry's hourly rate, right-aligned. */
export function hourlyRateColumn<Row extends TableRow & { hourlyRate?: unknown }>(): DataTableColumn<Row> {
  return {
    key: "hourlyRate",
    label: translate("label.hourly_rate", "Hourly rate"),
    cellClassName: "text-end",
    render: (row) => amountCell(row.hourlyRate),
  };
}

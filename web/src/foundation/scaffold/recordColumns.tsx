import { translate } from "../i18n/i18n";
import type { DataTableColumn, TableRow } from "../table/columnTypes";
import { Badge } from "../ui/Badge";

/** The record's name, sortable; `empty` stands for a record without one. */
export function nameColumn<Row extends TableRow & { name: string }>(empty = "—"): DataTableColumn<Row> {
  return {
    key: "name",
    label: translate("label.name", "Name"),
    sortable: true,
    render: (row) => row.name || empty,
  };
}

/** Whether the record is in use: a green "Active" or a grey "Inactive" badge. */
export function activeColumn<Row extends TableRow & { isActive: boolean }>(): DataTableColumn<Row> {
  return {
    key: "isActive",
    label: translate("label.status", "Status"),
    render: (row) =>
      row.isActive ? (
        <Badge tone="success">{translate("label.active", "Active")}</Badge>
      ) : (
        <Badge>{translate("label.inactive", "Inactive")}</Badge>
      ),
  };
}

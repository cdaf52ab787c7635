import type { TFunction } from "i18next";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import { Badge } from "../../foundation/ui/Badge";

type RoleRow = TableRow & { isCustomer?: boolean | null; isSupplier?: boolean | null };

/** The "Type" column of the account and contact lists: a badge for customer and one for supplier. */
export function roleColumn<Row extends RoleRow>(t: TFunction): DataTableColumn<Row> {
  // The texts are worked out once for the column, not once per row.
  const customer = t("label.customer", "Customer");
  const supplier = t("label.supplier", "Supplier");
  return {
    key: "roles",
    label: t("label.type", "Type"),
    render: (row) => (
      <span className="d-inline-flex gap-1">
        {row.isCustomer && <Badge tone="primary">{customer}</Badge>}
        {row.isSupplier && <Badge tone="info">{supplier}</Badge>}
      </span>
    ),
    csvValue: (row) =>
      [row.isCustomer ? customer : null, row.isSupplier ? supplier : null]
        .filter((name): name is string => name !== null)
        .join(", "),
  };
}

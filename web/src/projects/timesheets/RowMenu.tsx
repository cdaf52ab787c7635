import { useTranslation } from "react-i18next";
import { RowActionsMenu, type RowAction } from "../../foundation/ui/RowActionsMenu";
import type { GridRow } from "./api/timesheets";

export type RowMenuProps = { row: GridRow; onRemove: () => void };

/** The "⋮" menu of a week or month row: approval and invoicing for a customer's row, and removal. */
export function RowMenu({ row, onRemove }: RowMenuProps) {
  const { t } = useTranslation();
  const customer = row.accountId;
  const forCustomer: RowAction[] =
    customer === null
      ? []
      : [
          {
            key: "approval",
            label: t("label.submit_for_approval", "Submit for approval"),
            icon: "fa-paper-plane",
            to: "/project/approvals/new",
            search: { accountId: customer, ...(row.projectId ? { projectId: row.projectId } : {}) },
          },
          {
            key: "invoice",
            label: t("label.invoice_hours", "Invoice hours"),
            icon: "fa-file-invoice",
            to: "/project/invoice-hours",
            search: { accountId: customer, ...(row.projectId ? { projectId: row.projectId } : {}) },
          },
        ];
  return (
    <RowActionsMenu
      trigger="toolbar"
      label={t("label.actions", "Actions")}
      actions={[
        ...forCustomer,
        {
          key: "remove",
          label: t("label.remove_row", "Remove row"),
          icon: "fa-trash",
          danger: true,
          divider: customer !== null,
          onClick: onRemove,
        },
      ]}
    />
  );
}

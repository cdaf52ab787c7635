import type { useNavigate } from "@tanstack/react-router";
import { translate } from "../../foundation/i18n/i18n";
import type { RowAction } from "../../foundation/ui/RowActionsMenu";
import { documentTypeToSlug } from "../../shared/documents/documentTypes";
import type { AccountRow } from "./accountColumns";

const customerDocuments = [
  ["invoice", "label.create_invoice", "Create invoice"],
  ["quote", "label.create_quote", "Create quote"],
  ["orderConfirmation", "label.order_confirmation", "Order confirmation"],
  ["packingNote", "label.packing_note", "Packing note"],
  ["creditNote", "label.credit_note", "Credit note"],
  ["debitNote", "label.debit_note", "Debit note"],
] as const;

/** An account's icon actions in its row: its dashboard and its details. */
export function accountIconActions(row: AccountRow): RowAction[] {
  const id = String(row.id);
  return [
    {
      key: "dashboard",
      label: translate("label.dashboard", "Dashboard"),
      icon: "fa-gauge",
      inline: true,
      to: "/account/view/$id",
      params: { id },
    },
    {
      key: "edit",
      label: translate("label.edit_details", "Edit details"),
      icon: "fa-pen",
      inline: true,
      to: "/account/edit/$id",
      params: { id },
    },
  ];
}

export type AccountMenuContext = {
  navigate: ReturnType<typeof useNavigate>;
  onDelete: (row: AccountRow) => void;
};

/** An account's menu: the documents to start for it, and the recycle bin. */
export function accountMenuActions(row: AccountRow, { navigate, onDelete }: AccountMenuContext): RowAction[] {
  const id = String(row.id);
  const createEntry = (type: string, key: string, label: string, divider = false): RowAction => ({
    key: type,
    label: translate(key, label),
    divider,
    onClick: () =>
      void navigate({
        to: "/documents/$type/create",
        params: { type: documentTypeToSlug(type) },
        search: { from: "account", relatedId: id } as never,
      }),
  });
  return [
    ...(row.isCustomer
      ? customerDocuments.map(([type, key, label], index) => createEntry(type, key, label, index === 0))
      : []),
    ...(row.isSupplier ? [createEntry("purchaseOrder", "label.purchase_order", "Purchase order", true)] : []),
    {
      key: "delete",
      label: translate("label.delete", "Delete"),
      icon: "fa-trash",
      danger: true,
      divider: true,
      onClick: () => onDelete(row),
    },
  ];
}

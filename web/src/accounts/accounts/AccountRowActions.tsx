import { useNavigate } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { documentTypeToSlug } from "../../shared/documents/documentTypes";
import { RowActionsMenu, type RowAction } from "../../foundation/ui/RowActionsMenu";
import type { AccountRow } from "./accountColumns";

export type AccountRowActionsProps = { row: AccountRow; onDelete: (row: AccountRow) => void };

const customerDocuments = [
  ["invoice", "label.create_invoice", "Create invoice"],
  ["quote", "label.create_quote", "Create quote"],
  ["orderConfirmation", "label.order_confirmation", "Order confirmation"],
  ["packingNote", "label.packing_note", "Packing note"],
  ["creditNote", "label.credit_note", "Credit note"],
  ["debitNote", "label.debit_note", "Debit note"],
] as const;

/** One account's menu: its pages, the documents to start for it, and the recycle bin. */
export function AccountRowActions({ row, onDelete }: AccountRowActionsProps) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const id = String(row.id);

  const createEntry = (type: string, key: string, label: string, divider = false): RowAction => ({
    key: type,
    label: t(key, label),
    divider,
    onClick: () =>
      void navigate({
        to: "/documents/$type/create",
        params: { type: documentTypeToSlug(type) },
        search: { from: "account", relatedId: id } as never,
      }),
  });

  const actions: RowAction[] = [
    {
      key: "dashboard",
      label: t("label.dashboard", "Dashboard"),
      icon: "fa-gauge",
      inline: true,
      to: "/account/view/$id",
      params: { id },
    },
    {
      key: "edit",
      label: t("label.edit_details", "Edit details"),
      icon: "fa-pen",
      inline: true,
      to: "/account/edit/$id",
      params: { id },
    },
    ...(row.isCustomer
      ? customerDocuments.map(([type, key, label], index) => createEntry(type, key, label, index === 0))
      : []),
    ...(row.isSupplier ? [createEntry("purchaseOrder", "label.purchase_order", "Purchase order", true)] : []),
    {
      key: "delete",
      label: t("label.delete", "Delete"),
      icon: "fa-trash",
      danger: true,
      divider: true,
      onClick: () => onDelete(row),
    },
  ];
  return <RowActionsMenu actions={actions} />;
}

import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../../foundation/format/dateFormat";
import { getUserSettings } from "../../../foundation/preferences/userSettings";
import type { DataTableColumn, TableRow } from "../../../foundation/table/columnTypes";
import { listRequestQuery } from "../../../foundation/table/listRequest";
import type { ListSearch } from "../../../foundation/table/listSearchSchema";
import { Badge } from "../../../foundation/ui/Badge";
import { useConfirm } from "../../../foundation/ui/ConfirmProvider";
import { RowActionsMenu, type RowAction } from "../../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { FinanceListTable } from "../../list/FinanceListTable";
import { formatPaymentMoney } from "../../model/paymentMoney";
import { humanizeKey } from "../../../foundation/format/humanizeKey";
import { paymentListQuery, useDeletePayment, usePrintCheck, type ListedPayment } from "../api/paymentLists";
import type { PaymentDocumentType } from "../api/paymentRegister";
import { AchFileDialog } from "./AchFileDialog";
import { PaymentRegisterDialog } from "../PaymentRegisterDialog";
import { PaymentFilterBar, type PaymentFilters } from "./PaymentFilterBar";

type Row = TableRow & ListedPayment;

type PaymentsListPageProps = {
  type: PaymentDocumentType;
  search: ListSearch;
  /** The applied customer or supplier and dates. */
  filters: PaymentFilters;
  /** The filters as the address keys the service reads. */
  filterQuery: Record<string, string | undefined>;
  onSearchChange: (change: Record<string, unknown>) => void;
  onFiltersChange: (filters: PaymentFilters) => void;
};

/** The registered customer or supplier payments: change, delete and, for supplier payments, checks and ACH files. */
export function PaymentsListPage({
  type,
  search,
  filters,
  filterQuery,
  onSearchChange,
  onFiltersChange,
}: PaymentsListPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const list = useQuery(paymentListQuery(type, listRequestQuery(search, [], filterQuery)));
  const deletion = useDeletePayment();
  const check = usePrintCheck();
  const [editing, setEditing] = useState<ListedPayment | null>(null);
  const [achOpen, setAchOpen] = useState(false);
  const purchases = type === "purchase";
  const userCurrency = getUserSettings()?.currencyCode;
  const money = (row: Row, value: number | null) => formatPaymentMoney(value, row.currency, userCurrency);

  const deleteOne = async (row: Row) => {
    const confirmed = await confirm({
      title: t("label.delete_payment", "Delete payment"),
      body: purchases
        ? t(
            "label.delete_purchase_payment_question",
            "Delete this payment? Its journal entry will be reversed and the purchase status recalculated.",
          )
        : t(
            "label.delete_invoice_payment_question",
            "Delete this payment? Its journal entry will be reversed and the invoice status recalculated.",
          ),
      confirmLabel: t("label.delete", "Delete"),
      tone: "danger",
    });
    if (!confirmed) return;
    deletion.mutate(
      { type, paymentId: row.id },
      {
        onSuccess: () => flash.success("payment_delete_success", "Payment successfully deleted."),
        onError: (error) =>
          flash.toast.error(error.message || t("label.payment_delete_failed", "Deleting payment failed.")),
      },
    );
  };

  const printCheck = (row: Row) =>
    check.mutate(row.id, {
      onError: (error) =>
        flash.toast.error(error.message || t("label.check_print_failed", "The check could not be printed.")),
    });

  const actionsOf = (row: Row): RowAction[] => [
    {
      key: "edit",
      label: t("label.edit", "Edit"),
      icon: "fa-pen",
      inline: true,
      disabled: row.documentId === null,
      onClick: () => setEditing(row),
    },
    {
      key: "check",
      label:
        row.checkNumber === null
          ? t("label.print_check", "Print check")
          : t("label.reprint_check", "Reprint check"),
      icon: "fa-print",
      hidden: !purchases || row.paymentMethod !== "check",
      disabled: check.isPending,
      onClick: () => printCheck(row),
    },
    {
      key: "delete",
      label: t("label.delete", "Delete"),
      icon: "fa-trash",
      danger: true,
      divider: true,
      onClick: () => void deleteOne(row),
    },
  ];

  const columns: DataTableColumn<Row>[] = [
    {
      key: "datePayment",
      label: t("label.date", "Date"),
      sortable: true,
      render: (row) => formatDate(row.datePayment) || "—",
    },
    {
      key: "documentNumber",
      label: purchases ? t("label.purchase_no", "Purchase #") : t("label.invoice_no", "Invoice #"),
      render: (row) => (row.documentNumber ? <Badge>{row.documentNumber}</Badge> : "—"),
    },
    {
      key: "accountName",
      label: purchases ? t("label.supplier", "Supplier") : t("label.customer", "Customer"),
      render: (row) => row.accountName || "—",
    },
    {
      key: "amountInvoice",
      label: purchases
        ? t("label.purchase_amount", "Purchase amount")
        : t("label.invoice_amount", "Invoice amount"),
      cellClassName: "text-end",
      headerClassName: "text-end",
      render: (row) => money(row, row.amountInvoice),
    },
    {
      key: "amountPayment",
      label: t("label.paid", "Paid"),
      cellClassName: "text-end fw-medium",
      headerClassName: "text-end",
      render: (row) => money(row, row.amountPayment),
    },
    {
      key: "paymentMethod",
      label: t("label.method", "Method"),
      render: (row) =>
        purchases && row.checkNumber !== null
          ? t("label.check_number_n", "Check {{number}}", { number: row.checkNumber })
          : humanizeKey(row.paymentMethod, "label.payment_method."),
    },
    { key: "bankName", label: t("label.bank", "Bank"), render: (row) => row.bankName || "—" },
    { key: "label", label: t("label.note", "Note"), render: (row) => row.label || "—" },
    {
      key: "actions",
      label: "",
      cellClassName: "text-end",
      render: (row) => <RowActionsMenu actions={actionsOf(row)} />,
    },
  ];

  const parties = (purchases ? list.data?.suppliers : list.data?.customers) ?? [];
  const allLabel = purchases
    ? t("label.all_suppliers", "All suppliers")
    : t("label.all_customers", "All customers");
  return (
    <div className="container-fluid py-3">
      <FinanceListTable<Row>
        columns={columns}
        list={list}
        search={search}
        defaultSort={{ sort: "datePayment", direction: "desc" }}
        pageKey={`${type}-payments`}
        onSearchChange={onSearchChange}
        filterable={false}
        narrowed={Boolean(filters.partyId || filters.fromDate || filters.toDate)}
        emptyMessage={t("label.no_payments_found", "No payments found.")}
        emptyState={{
          title: t("label.no_payments_recorded_yet", "No payments recorded yet"),
          description: purchases
            ? t(
                "label.purchase_payments_empty_help",
                "Payments you make to suppliers appear here once registered against a purchase invoice, or matched from a bank statement.",
              )
            : t(
                "label.invoice_payments_empty_help",
                "Payments show up here as you register them against invoices, or as a bank statement is reconciled. Nothing is entered on this screen directly.",
              ),
        }}
        toolbarEnd={
          <div className="d-flex flex-wrap align-items-center gap-2">
            <PaymentFilterBar
              key={JSON.stringify(filters)}
              parties={parties}
              allLabel={allLabel}
              withDates={!purchases}
              applied={filters}
              onApply={onFiltersChange}
            />
            {purchases ? (
              <button type="button" className="btn btn-sm btn-primary" onClick={() => setAchOpen(true)}>
                <i className="fa fa-university me-1" aria-hidden="true" />
                {t("label.create_ach_file", "Create ACH file")}
              </button>
            ) : null}
          </div>
        }
      />
      {editing !== null && editing.documentId !== null ? (
        <PaymentRegisterDialog
          show
          onHide={() => setEditing(null)}
          documentType={type}
          documentId={editing.documentId}
          paymentId={editing.id}
          initial={{
            amountPayment: editing.amountPayment,
            datePayment: editing.datePayment,
            paymentMethod: editing.paymentMethod,
            description: editing.label,
          }}
        />
      ) : null}
      {achOpen ? <AchFileDialog onClose={() => setAchOpen(false)} /> : null}
    </div>
  );
}

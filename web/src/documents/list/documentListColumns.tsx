import { Link } from "@tanstack/react-router";
import type { TFunction } from "i18next";
import type { ReactNode } from "react";
import { formatNumber } from "../../foundation/format/numberFormat";
import { PlainLink } from "../../foundation/navigation/PlainLink";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import { Sensitive } from "../../foundation/ui/Avatar";
import { Tooltip } from "../../foundation/ui/Tooltip";
import type { DocumentListRow } from "../api/documentList";
import { amountDue } from "../model/amountDue";
import { formatDocumentDate, formatDocumentMoney } from "../model/documentFormat";
import {
  documentActionStatusCodes,
  documentStatusCodes,
  paymentStatusCodes,
} from "../../shared/documents/documentStatus";
import { DocumentStatusBadge, PaymentStatusBadge } from "../../shared/documents/DocumentStatusBadge";
import { documentTypeToSlug } from "../../shared/documents/documentTypes";

export type ListRow = TableRow & DocumentListRow;

/** PAID, PAID_TOO_MUCH and PAID_TOO_LESS: a payment exists to look at. */
const paidStatuses = new Set([6, 8, 9]);

export type DocumentColumnsInput = {
  t: TFunction;
  type: string;
  taxTerm: string;
  selectCell: (row: ListRow) => ReactNode;
  actionsCell: (row: ListRow) => ReactNode;
};

const dash = "—";

const pathPart = (value: string | number) => encodeURIComponent(String(value));

function DocumentLink({ type, row, children }: { type: string; row: ListRow; children: ReactNode }) {
  return (
    <PlainLink href={`/documents/${pathPart(documentTypeToSlug(type))}/edit/${pathPart(row.id)}`}>
      {children}
    </PlainLink>
  );
}

function Money({ row, value, className }: { row: ListRow; value: unknown; className?: string }) {
  return (
    <Sensitive className={className}>
      {formatDocumentMoney(value as string | number | null | undefined, row.currency)}
    </Sensitive>
  );
}

/** The columns of a document list, in their order; keys are also the list-settings keys. */
export function documentListColumns({
  t,
  type,
  taxTerm,
  selectCell,
  actionsCell,
}: DocumentColumnsInput): DataTableColumn<ListRow>[] {
  // Every text is worked out once for the column, not once per row.
  const openAccount = t("label.open_account", "Open account");
  const openContact = t("label.open_contact", "Open contact");
  const viewPayments = t("label.view_payments", "View payments");
  const statusTables = {
    statusCodes: documentStatusCodes(),
    actionCodes: documentActionStatusCodes(),
    paymentCodes: paymentStatusCodes(),
  };
  const paymentsPath = type === "purchase" ? ("/payments/purchase" as const) : ("/payments/invoice" as const);
  // Where the table is wider than its box, the dates of record keeping give way first, then
  // the reference columns, then the parts of the total; number, account, total, what is
  // pending, date and status always show.
  return [
    // The page gives the header its selection bar.
    { key: "select", label: "", labelText: "Select", render: selectCell },
    {
      key: "documentNumber",
      label: t("label.number", "Number"),
      sortable: true,
      filter: { type: "text" },
      render: (row) => (
        <DocumentLink type={type} row={row}>
          <strong>{row.documentNumber || dash}</strong>
        </DocumentLink>
      ),
    },
    {
      key: "accountName",
      label: t("label.account", "Account"),
      sortable: true,
      filter: { type: "text" },
      render: (row) => (
        <span className="d-inline-flex align-items-center gap-1">
          <DocumentLink type={type} row={row}>
            {row.accountName || dash}
          </DocumentLink>
          {row.accountId !== null && row.accountId !== undefined && (
            <Tooltip label={openAccount}>
              <PlainLink href={`/account/view/${pathPart(row.accountId)}`} className="text-muted small">
                <i className="fas fa-arrow-up-right-from-square" aria-hidden="true" />
                <span className="visually-hidden">{openAccount}</span>
              </PlainLink>
            </Tooltip>
          )}
        </span>
      ),
    },
    {
      key: "accountTaxNumber",
      fitPriority: 4,
      label: `${taxTerm} #`,
      render: (row) => <span className="text-muted">{row.accountTaxNumber || ""}</span>,
    },
    {
      key: "billingContact",
      fitPriority: 3,
      label: t("label.contact", "Contact"),
      render: (row) => {
        const name = [row.billingContactFirstName, row.billingContactLastName].filter(Boolean).join(" ");
        if (name === "") return dash;
        return (
          <span className="d-inline-flex align-items-center gap-1">
            <DocumentLink type={type} row={row}>
              {name}
            </DocumentLink>
            {row.billingContactAccountId !== null && row.billingContactAccountId !== undefined && (
              <Tooltip label={openContact}>
                <PlainLink
                  href={`/contact/dashboard/${pathPart(row.billingContactAccountId)}`}
                  className="text-muted small"
                >
                  <i className="fas fa-user" aria-hidden="true" />
                  <span className="visually-hidden">{openContact}</span>
                </PlainLink>
              </Tooltip>
            )}
          </span>
        );
      },
    },
    {
      key: "amountSubtotal",
      fitPriority: 2,
      label: t("label.subtotal", "Subtotal"),
      cellClassName: "text-end",
      headerClassName: "text-end",
      render: (row) => <Money row={row} value={row.amountSubtotal} />,
    },
    {
      key: "amountDiscount",
      fitPriority: 4,
      label: t("label.discount", "Discount"),
      cellClassName: "text-end text-muted",
      headerClassName: "text-end",
      render: (row) => formatNumber(row.amountDiscount ?? 0),
    },
    {
      key: "amountTax",
      fitPriority: 2,
      label: taxTerm,
      cellClassName: "text-end text-muted",
      headerClassName: "text-end",
      render: (row) => <Money row={row} value={row.amountTax} />,
    },
    {
      key: "amountTotal",
      label: t("label.total", "Total"),
      sortable: true,
      filter: { type: "number" },
      cellClassName: "text-end",
      headerClassName: "text-end",
      render: (row) => (
        <DocumentLink type={type} row={row}>
          <strong>
            <Money row={row} value={row.amountTotal} />
          </strong>
        </DocumentLink>
      ),
    },
    {
      key: "amountPendingPayment",
      label: t("label.pending", "Pending"),
      cellClassName: "text-end text-warning",
      headerClassName: "text-end",
      render: (row) => <Money row={row} value={amountDue(row)} />,
    },
    {
      key: "dateDocument",
      label: t("label.date", "Date"),
      sortable: true,
      filter: { type: "date" },
      render: (row) => (
        <DocumentLink type={type} row={row}>
          {formatDocumentDate(row.dateDocument)}
        </DocumentLink>
      ),
    },
    {
      key: "documentStatus",
      label: t("label.status", "Status"),
      sortable: true,
      filter: {
        type: "enum",
        options: [
          { value: "1", label: t("label.draft", "Draft") },
          { value: "2", label: t("label.final", "Final") },
        ],
      },
      render: (row) => (
        <DocumentStatusBadge
          status={row.documentStatus}
          actionStatus={row.documentStatusAction}
          statusCodes={statusTables.statusCodes}
          actionCodes={statusTables.actionCodes}
        />
      ),
    },
    {
      key: "paymentStatus",
      label: t("label.payment", "Payment"),
      render: (row) => {
        const badge = (
          <PaymentStatusBadge status={row.documentStatusAccount} codes={statusTables.paymentCodes} />
        );
        const linked =
          (type === "invoice" || type === "purchase") &&
          row.documentStatusAccount !== null &&
          row.documentStatusAccount !== undefined &&
          paidStatuses.has(row.documentStatusAccount);
        if (!linked) return badge;
        return (
          <Tooltip label={viewPayments}>
            <Link to={paymentsPath} search={{ search: row.documentNumber ?? "" }}>
              {badge}
            </Link>
          </Tooltip>
        );
      },
    },
    {
      key: "datePayment",
      fitPriority: 5,
      label: t("label.payment_date", "Payment date"),
      sortable: true,
      filter: { type: "date" },
      render: (row) => formatDocumentDate(row.datePayment),
    },
    {
      key: "createdOn",
      fitPriority: 6,
      label: t("label.created", "Created"),
      sortable: true,
      filter: { type: "date" },
      render: (row) => formatDocumentDate(row.createdOn),
    },
    { key: "actions", label: "", render: actionsCell },
  ];
}

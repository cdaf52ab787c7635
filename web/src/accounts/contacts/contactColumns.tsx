import { PlainLink } from "../../foundation/navigation/PlainLink";
import type { TFunction } from "i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import type { ContactList } from "../api/contacts";
import type { ContactRow } from "../../shared/accounts/contactSearch";
import { contactFullName } from "../model/contactNames";
import { roleColumn } from "../accounts/roleColumn";

export type ContactTableRow = TableRow & ContactRow;

type ColumnContext = {
  t: TFunction;
  list: ContactList | undefined;
  actions: (row: ContactTableRow) => React.ReactNode;
};

const muted = <span className="text-muted">—</span>;

/** The contacts list's columns in their order. */
export function contactColumns({ t, list, actions }: ColumnContext): DataTableColumn<ContactTableRow>[] {
  const users = list?.users ?? [];
  const ownerName = (id: string | null) => users.find((user) => user.value === id)?.label ?? null;
  const ownerOptions = users.map((user) => ({
    value: user.value,
    label:
      user.value === list?.currentUserId
        ? t("label.user_me", { name: user.label, defaultValue: "{{name}} (me)" })
        : user.label,
  }));
  const unnamed = t("label.unnamed", "(unnamed)");

  return [
    {
      key: "salutation",
      label: t("label.salutation_short", "Sal."),
      labelText: t("label.salutation", "Salutation"),
      defaultHidden: true,
      cellClassName: "text-muted",
    },
    {
      key: "firstName",
      label: t("label.name", "Name"),
      sortable: true,
      render: (row) => (
        <PlainLink href={`/contact/dashboard/${encodeURIComponent(row.id)}`}>
          {contactFullName(row, unnamed)}
        </PlainLink>
      ),
      csvValue: (row) => contactFullName(row, unnamed),
    },
    {
      key: "accountName",
      label: t("label.account", "Account"),
      filter: { type: "enum", field: "accountId", ops: ["known", "unknown"] },
      render: (row) =>
        row.accountId !== null ? (
          <PlainLink href={`/account/view/${encodeURIComponent(row.accountId)}`}>
            {row.accountName ?? row.accountId}
          </PlainLink>
        ) : (
          muted
        ),
      csvValue: (row) => row.accountName ?? "",
    },
    {
      key: "assignedToId",
      label: t("label.owner", "Owner"),
      defaultHidden: true,
      filter: { type: "enum", options: ownerOptions },
      render: (row) => ownerName(row.assignedToId) ?? muted,
      csvValue: (row) => ownerName(row.assignedToId) ?? "",
    },
    {
      key: "role",
      label: t("label.role", "Role"),
      sortable: true,
      filter: { type: "text" },
      cellClassName: "text-muted",
    },
    {
      key: "department",
      label: t("label.department", "Department"),
      sortable: true,
      defaultHidden: true,
      filter: { type: "text" },
      cellClassName: "text-muted",
    },
    { key: "email", label: t("label.email", "Email"), sortable: true, filter: { type: "text" } },
    {
      key: "phoneOffice",
      label: t("label.phone_office", "Phone (office)"),
      defaultHidden: true,
    },
    {
      key: "phoneMobile",
      label: t("label.phone_mobile", "Phone (mobile)"),
      filter: { type: "text" },
    },
    roleColumn<ContactTableRow>(t),
    {
      key: "createdOn",
      label: t("label.created", "Created"),
      sortable: true,
      defaultHidden: true,
      filter: { type: "date" },
      render: (row) => (row.createdOn ? formatDate(row.createdOn) : muted),
      csvValue: (row) => (row.createdOn ? formatDate(row.createdOn) : ""),
    },
    { key: "actions", label: "", render: actions },
  ];
}

import { PlainLink } from "../../foundation/navigation/PlainLink";
import type { TFunction } from "i18next";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import { getRegimeProfile } from "../../foundation/table/regimeProfile";
import type { AccountList, AccountListRow } from "../api/accountRecords";
import { countryName } from "../model/countryName";
import { roleColumn } from "./roleColumn";

export type AccountRow = TableRow & AccountListRow;

type ColumnContext = {
  t: TFunction;
  regime: string | null;
  language: string;
  list: AccountList | undefined;
  actions: (row: AccountRow) => React.ReactNode;
};

/** The accounts list's columns in their order. */
export function accountColumns({
  t,
  regime,
  language,
  list,
  actions,
}: ColumnContext): DataTableColumn<AccountRow>[] {
  const profile = getRegimeProfile(regime);
  const users = list?.users ?? [];
  const ownerName = (id: string | null) => users.find((user) => user.value === id)?.label ?? null;
  const ownerOptions = users.map((user) => ({
    value: user.value,
    label:
      user.value === list?.currentUserId
        ? t("label.user_me", { name: user.label, defaultValue: "{{name}} (me)" })
        : user.label,
  }));
  const untitled = t("label.untitled", "(untitled)");

  return [
    {
      key: "accountNumber",
      label: t("label.account_hash", "Account #"),
      sortable: true,
      filter: { type: "text" },
      cellClassName: "text-muted",
    },
    {
      key: "name",
      label: t("label.company", "Company"),
      sortable: true,
      filter: { type: "text" },
      render: (row) => (
        <PlainLink href={`/account/view/${encodeURIComponent(String(row.id))}`}>
          {row.name || untitled}
        </PlainLink>
      ),
      csvValue: (row) => row.name ?? "",
    },
    { key: "email", label: t("label.email", "Email"), sortable: true, filter: { type: "text" } },
    // Where the table is wider than its box, the address gives way first, then the owner.
    { key: "phoneOffice", label: t("label.phone", "Phone"), filter: { type: "text" }, fitPriority: 1 },
    { key: "city", label: t("label.city", "City"), fitPriority: 3 },
    { key: "state", label: t("label.state", "State"), fitPriority: 4 },
    {
      key: "countryCode",
      fitPriority: 3,
      label: t("label.country", "Country"),
      render: (row) => countryName(row.countryCode, language),
      csvValue: (row) => countryName(row.countryCode, language),
    },
    {
      key: "taxNumber",
      label: profile.taxNumberLabel ?? t("label.tax_number", "Tax number"),
      sortable: true,
      defaultHidden: true,
      filter: { type: "text" },
      cellClassName: "text-muted",
    },
    {
      key: "cocNumber",
      label: profile.secondaryLabel || t("label.coc_number", "CoC number"),
      sortable: true,
      defaultHidden: true,
      filter: { type: "text" },
      cellClassName: "text-muted",
    },
    {
      key: "assignedToId",
      fitPriority: 2,
      label: t("label.owner", "Owner"),
      filter: { type: "enum", options: ownerOptions },
      render: (row) => ownerName(row.assignedToId) ?? <span className="text-muted">—</span>,
      csvValue: (row) => ownerName(row.assignedToId) ?? "",
    },
    roleColumn<AccountRow>(t),
    { key: "actions", label: t("label.actions", "Actions"), render: actions },
  ];
}

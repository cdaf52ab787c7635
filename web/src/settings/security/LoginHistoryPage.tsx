import { useQuery } from "@tanstack/react-query";
import { useNavigate, useSearch } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { UserAccountLayout } from "../../foundation/account/UserAccountLayout";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import { DataTable } from "../../foundation/table/DataTable";
import { listRequestQuery, searchFromParams } from "../../foundation/table/listRequest";
import { Alert } from "../../foundation/ui/Badge";
import { loginHistoryQuery, type SignInRow } from "../api/security";

type Row = TableRow & SignInRow;

const fullName = (row: SignInRow) =>
  [row.firstName, row.middleName, row.lastName]
    .filter((part) => part !== null && part.trim() !== "")
    .join(" ");

/** Every sign-in of the user, newest first. */
export function LoginHistoryPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.login_history", { defaultValue: "Login history" }));
  const search = useSearch({ from: "/security/login-history" });
  const navigate = useNavigate();
  const list = useQuery(loginHistoryQuery(listRequestQuery(search, [])));
  const rows = (list.data?.rows ?? []).map((row, index) => ({
    ...row,
    id: `${row.createdOn ?? ""}-${String(index)}`,
  }));

  const columns: DataTableColumn<Row>[] = [
    {
      key: "createdOn",
      label: t("label.date", { defaultValue: "Date" }),
      sortable: true,
      render: (row) => row.createdOn ?? "—",
    },
    { key: "name", label: t("label.name", { defaultValue: "Name" }), render: (row) => fullName(row) || "—" },
    { key: "email", label: t("label.email", { defaultValue: "Email" }), render: (row) => row.email ?? "—" },
    {
      key: "ip",
      label: t("label.ip_address", { defaultValue: "IP Address" }),
      cellClassName: "font-monospace",
      render: (row) => row.ip ?? "—",
    },
  ];

  return (
    <UserAccountLayout>
      {list.error ? <Alert tone="error">{list.error.message}</Alert> : null}
      <DataTable<Row>
        columns={columns}
        rows={rows}
        pagination={list.data?.pagination ?? { page: search.page, pageSize: search.pageSize, total: 0 }}
        sortState={{ sort: search.sort ?? "createdOn", direction: search.direction ?? "desc" }}
        search={search.search}
        onParamsChange={(params) =>
          void navigate({
            to: ".",
            search: (previous: Record<string, unknown>) => ({ ...previous, ...searchFromParams(params) }),
          })
        }
        isLoading={list.isFetching}
        pageKey="login-history"
        emptyMessage={
          search.search !== ""
            ? t("label.no_login_history_found", { defaultValue: "No login history found." })
            : undefined
        }
        emptyState={
          search.search !== ""
            ? undefined
            : {
                icon: <i className="fas fa-clock-rotate-left fs-1" aria-hidden="true" />,
                title: t("label.no_login_history_yet", { defaultValue: "No sign-ins recorded yet" }),
                description: t("label.login_history_empty_help", {
                  defaultValue:
                    "Every sign-in to this company is listed here with its address and device, so an unfamiliar one is visible. It fills itself in.",
                }),
              }
        }
      />
    </UserAccountLayout>
  );
}

import { keepPreviousData, useQuery } from "@tanstack/react-query";
import { Link, useNavigate } from "@tanstack/react-router";
import { Suspense, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";
import { useTaxTerm } from "../../foundation/format/taxTerm";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { useUserSettings } from "../../foundation/preferences/useUserSettings";
import { DataTable } from "../../foundation/table/DataTable";
import { SearchScopePicker } from "../../foundation/table/SearchScopePicker";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useSharedRowMenu } from "../../foundation/ui/useSharedRowMenu";
import type { AccountListSearch } from "../accountListSearch";
import { accountListQuery, exportAccounts } from "../api/accountRecords";
import { accountColumns, type AccountRow } from "./accountColumns";
import { accountListDefaults, accountListParams } from "./accountListRequest";
import { accountIconActions, accountMenuActions } from "./accountRowActions";
import { useAccountBin } from "./useAccountBin";
import { useListPage } from "../../foundation/table/useListPage";
import { lazyNamed } from "../../foundation/ui/lazyNamed";

// The quick-create dialog (its pickers and tax-number rules) is loaded when it opens, not with the list.
const AccountQuickCreateDialog = lazyNamed(
  () => import("../taxNumbers/AccountQuickCreateDialog"),
  "AccountQuickCreateDialog",
);

export type AccountsListPageProps = { search: AccountListSearch };

/** The customers and suppliers of the company. */
export function AccountsListPage({ search }: AccountsListPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const settings = useUserSettings();
  const { regime } = useTaxTerm();
  const [exporting, setExporting] = useState(false);
  const moveToBin = useAccountBin();

  const page = useListPage(search, accountListDefaults(settings));
  const { sort, direction, scope, update } = page;
  const params = accountListParams(search, settings);
  // The rows stay while the next page or sort loads, instead of flashing empty.
  const list = useQuery({ ...accountListQuery(params), placeholderData: keepPreviousData });
  const language = typeof document === "undefined" ? "en" : document.documentElement.lang || "en";

  const navigate = useNavigate();
  const rowMenu = useSharedRowMenu<AccountRow>({
    inline: accountIconActions,
    menu: (row) => accountMenuActions(row, { navigate, onDelete: (chosen) => void moveToBin(chosen) }),
  });
  // The same columns while the page shows the same answer, so that its rows are not drawn again.
  const columns = useMemo(
    () => accountColumns({ t, regime, language, list: list.data, actions: rowMenu.cell }),
    [t, regime, language, list.data, rowMenu.cell],
  );

  const runExport = async () => {
    setExporting(true);
    try {
      await exportAccounts({ search: search.search, sort, direction });
    } catch (error) {
      flash.toast.error(error instanceof Error ? error.message : String(error));
    } finally {
      setExporting(false);
    }
  };

  const createLink = (
    <Link to="/account" search={{ ...search, create: search.role ?? "customer" }} className="btn btn-primary">
      {t("label.create_account", "+ Create account")}
    </Link>
  );
  const roleButton = (role: AccountListSearch["role"], label: string) => (
    <button
      type="button"
      className={`btn btn-outline-secondary${search.role === role ? " active" : ""}`}
      aria-pressed={search.role === role}
      onClick={() => update({ role, page: 1 })}
    >
      {label}
    </button>
  );

  return (
    <div className="container-fluid py-3">
      <PageHeader
        actions={
          <div className="d-flex gap-2">
            <Link to="/import/$type" params={{ type: "account" }} className="btn btn-secondary">
              {t("label.import", "Import")}
            </Link>
            <Button
              variant="secondary"
              loading={exporting}
              disabled={exporting}
              onClick={() => void runExport()}
            >
              {t("label.export", "Export")}
            </Button>
            {createLink}
          </div>
        }
      />
      {list.isError && (
        <Alert tone="error" className="mb-3">
          {list.error.message}
        </Alert>
      )}
      <DataTable<AccountRow>
        columns={columns}
        rows={(list.data?.rows ?? []) as AccountRow[]}
        {...page.table(list)}
        pageKey="accounts"
        exportFilename="accounts"
        searchAddon={
          <SearchScopePicker
            fields={[
              { value: "nameEmail", label: t("label.name_and_email", "Name & email") },
              { value: "name", label: t("label.company", "Company") },
              { value: "email", label: t("label.email", "Email") },
              { value: "phoneOffice", label: t("label.phone", "Phone") },
              { value: "accountNumber", label: t("label.account_hash", "Account #") },
              { value: "taxNumber", label: t("label.tax_number", "Tax number") },
            ]}
            selected={scope.selected}
            onToggle={scope.toggle}
          />
        }
        toolbarEnd={
          <div
            className="btn-group btn-group-sm"
            role="group"
            aria-label={t("label.account_role_filter", "Account role filter")}
          >
            {roleButton(undefined, t("label.all", "All"))}
            {roleButton("customer", t("label.customers", "Customers"))}
            {roleButton("supplier", t("label.suppliers", "Suppliers"))}
          </div>
        }
        emptyMessage={
          search.search.trim() !== ""
            ? t("label.no_accounts_match_search", "No accounts match your search.")
            : undefined
        }
        emptyState={
          search.search.trim() !== ""
            ? undefined
            : {
                icon: <i className="fas fa-building fs-1" aria-hidden="true" />,
                title: t("label.no_accounts_yet", "No accounts yet"),
                description: t(
                  "label.no_accounts_yet_help",
                  "Add your first customer or supplier to start invoicing and tracking activity.",
                ),
                action: createLink,
              }
        }
      />
      {rowMenu.menu}
      {search.create !== undefined && (
        <Suspense fallback={null}>
          <AccountQuickCreateDialog
            role={search.create}
            person={search.createPerson === true}
            onHide={() => update({ create: undefined, createPerson: undefined })}
          />
        </Suspense>
      )}
    </div>
  );
}

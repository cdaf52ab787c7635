import { useQuery } from "@tanstack/react-query";
import { Link, useNavigate, useSearch } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { SettingsLayout } from "../../../foundation/frame/settings/SettingsLayout";
import { formatDate } from "../../../foundation/format/dateFormat";
import { useTaxTerm } from "../../../foundation/format/taxTerm";
import type { DataTableColumn, TableRow } from "../../../foundation/table/columnTypes";
import { FinanceListTable } from "../../list/FinanceListTable";
import { listRequestQuery } from "../../../foundation/table/listRequest";
import { SearchScopePicker } from "../../../foundation/table/SearchScopePicker";
import { getSearchScope } from "../../../foundation/table/searchScope";
import { ConfirmDialog } from "../../../foundation/ui/ConfirmDialog";
import { RowActionsMenu } from "../../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { formatRatePercent } from "../../model/ratePercent";
import { taxCodeChoicesQuery, taxCodesQuery, useDeleteTaxCode, type TaxCode } from "../api/taxCodes";
import { AddStateDialog, type StateKind } from "./AddStateDialog";
import { useTransactionTypeLabel } from "./transactionTypeLabel";

type Row = TableRow & TaxCode;

const editPath = (id: string | number) => `/finance/tax-codes/${String(id)}/edit`;
const labelOf = (options: Array<{ value: string; label: string }>, value: string | null) =>
  value === null ? "" : (options.find((option) => option.value === value)?.label ?? value);

/** The company's tax codes, inside the company settings. */
export function TaxCodesPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const search = useSearch({ from: "/finance/tax-codes/" });
  const { regime, country } = useTaxTerm();
  const transactionLabel = useTransactionTypeLabel();
  const update = (change: Record<string, unknown>) =>
    void navigate({ to: ".", search: (previous: Record<string, unknown>) => ({ ...previous, ...change }) });
  const scope = getSearchScope(search.searchFields, search.search, update, ["codeName"]);
  const query = listRequestQuery(search, scope.scopedFields);
  const list = useQuery(taxCodesQuery(query));
  const choices = useQuery(taxCodeChoicesQuery());
  const remove = useDeleteTaxCode();
  const [deleting, setDeleting] = useState<Row | null>(null);
  const [adding, setAdding] = useState(false);
  const countries = choices.data?.countries ?? [];
  const codeTypes = choices.data?.codeTypes ?? [];
  const companyCountry = choices.data?.companyCountry || country;
  const stateKind: StateKind | null =
    regime === "sales_us" ? "state" : regime === "gst" && companyCountry === "CA" ? "province" : null;

  const columns: DataTableColumn<Row>[] = [
    {
      key: "taxCode",
      label: t("label.code", "Code"),
      sortable: true,
      filter: { type: "text" },
      render: (row) => <Link to={editPath(row.id)}>{row.taxCode}</Link>,
    },
    {
      key: "description",
      label: t("label.description", "Description"),
      sortable: true,
      filter: { type: "text" },
    },
    {
      key: "taxCountryCodePercentage",
      label: t("label.rate", "Rate"),
      sortable: true,
      filter: { type: "number" },
      cellClassName: "text-end",
      render: (row) => formatRatePercent(row.taxCountryCodePercentage),
    },
    {
      key: "taxCountryCode",
      label: t("label.country", "Country"),
      sortable: true,
      filter: { type: "text" },
      render: (row) => labelOf(countries, row.taxCountryCode),
    },
    {
      key: "taxTransactionType",
      label: t("label.transaction", "Transaction"),
      render: (row) => transactionLabel(row.taxTransactionType),
    },
    {
      key: "taxCodeType",
      label: t("label.code_type", "Code type"),
      render: (row) => labelOf(codeTypes, row.taxCodeType),
    },
    {
      key: "createdOn",
      label: t("label.created", "Created"),
      sortable: true,
      filter: { type: "date" },
      render: (row) => formatDate(row.createdOn),
    },
    {
      key: "actions",
      label: "",
      render: (row) => (
        <RowActionsMenu
          actions={[
            {
              key: "edit",
              label: t("label.edit", "Edit"),
              icon: "fa-pen",
              onClick: () => void navigate({ to: editPath(row.id) }),
            },
            {
              key: "delete",
              label: t("label.delete", "Delete"),
              icon: "fa-trash",
              danger: true,
              divider: true,
              onClick: () => setDeleting(row),
            },
          ]}
        />
      ),
    },
  ];

  return (
    <SettingsLayout>
      <p className="text-body-secondary">
        {t("label.tax_codes_subtitle", "Tax rates and codes applied to document lines.")}
      </p>
      <FinanceListTable<Row>
        columns={columns}
        list={list}
        search={search}
        defaultSort={{ sort: "taxCode", direction: "asc" }}
        pageKey="tax-codes"
        onSearchChange={update}
        searchAddon={
          <SearchScopePicker
            fields={[
              { value: "codeName", label: t("label.code_description", "Code & description") },
              { value: "taxCode", label: t("label.code", "Code") },
              { value: "description", label: t("label.description", "Description") },
              { value: "taxCountryCode", label: t("label.country", "Country") },
            ]}
            selected={scope.selected}
            onToggle={scope.toggle}
          />
        }
        emptyMessage={t("label.no_tax_codes_match", "No tax codes match your search.")}
        emptyState={{
          title: t("label.no_tax_codes_yet", "No tax codes yet"),
          description: t(
            "label.tax_codes_empty_help",
            "Tax codes decide the rate and ledger account a document line posts to. Defaults for your country are normally seeded at registration.",
          ),
        }}
        toolbarEnd={
          <div className="d-flex gap-2">
            {regime === "sales_us" ? (
              <Link className="btn btn-sm btn-outline-secondary" to="/report/sales-tax-liability">
                {t("label.liability_report", "Liability report")}
              </Link>
            ) : null}
            {stateKind !== null ? (
              <button
                type="button"
                className="btn btn-sm btn-outline-primary"
                onClick={() => setAdding(true)}
              >
                {stateKind === "state"
                  ? t("label.add_state_plus", "+ Add state")
                  : t("label.add_province_plus", "+ Add province")}
              </button>
            ) : null}
            <Link className="btn btn-sm btn-primary" to="/finance/tax-codes/create">
              {t("label.new_tax_code_plus", "+ New tax code")}
            </Link>
          </div>
        }
      />
      {adding && stateKind !== null ? (
        <AddStateDialog kind={stateKind} onClose={() => setAdding(false)} />
      ) : null}
      <ConfirmDialog
        show={deleting !== null}
        title={t("label.delete_tax_code", "Delete tax code")}
        confirmLabel={t("label.delete", "Delete")}
        variant="danger"
        processing={remove.isPending}
        onCancel={() => setDeleting(null)}
        onConfirm={() => {
          if (deleting === null) return;
          remove.mutate(deleting.id, {
            onSuccess: () => {
              flash.success("tax_code_delete_success", "Tax code deleted.");
              setDeleting(null);
            },
            onError: () => {
              flash.toast.error(t("label.could_not_delete_tax_code", "Could not delete the tax code."));
              setDeleting(null);
            },
          });
        }}
      >
        {t("label.move", "Move ")}
        <strong>{deleting?.taxCode || t("label.no_code", "(no code)")}</strong>
        {t("label.to_the_recycle_bin", " to the recycle bin?")}
      </ConfirmDialog>
    </SettingsLayout>
  );
}

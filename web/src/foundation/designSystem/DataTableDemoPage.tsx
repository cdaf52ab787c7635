import { useQuery } from "@tanstack/react-query";
import { useNavigate, useSearch } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { apiFetch } from "../api/apiFetch";
import { formatDate } from "../format/dateFormat";
import { formatMoney } from "../format/numberFormat";
import { Sensitive } from "../ui/Avatar";
import { readApiError } from "../api/apiError";
import { AddressEditor } from "../ui/AddressEditor";
import type { AddressField, AddressValue } from "../ui/addressFormat";
import { HeaderActions } from "../navigation/HeaderActions";
import { RichTextEditor } from "../ui/RichTextEditor";
import type { DataTableColumn, ListParams, ListResponse, TableRow } from "../table/columnTypes";
import { DataTable } from "../table/DataTable";
import { listRequestQuery, searchFromParams } from "../table/listRequest";
import { SearchScopePicker } from "../table/SearchScopePicker";
import { getSearchScope } from "../table/searchScope";

type SampleRecord = TableRow & {
  id: number;
  name: string;
  email: string;
  phone: string;
  city: string;
  country: string;
  status: string;
  category: string;
  reference: string;
  balance: number;
  createdOn: string;
  note: string | null;
};

const pageKey = "demo-records";

function useColumns(): DataTableColumn<SampleRecord>[] {
  const { t } = useTranslation();
  const statusOptions = [
    { value: "active", label: t("label.active", "Active") },
    { value: "prospect", label: t("label.prospect", "Prospect") },
    { value: "inactive", label: t("label.inactive", "Inactive") },
  ];
  return [
    { key: "reference", label: t("label.reference", "Reference"), sortable: true, filter: { type: "text" } },
    { key: "name", label: t("label.name", "Name"), sortable: true, filter: { type: "text" } },
    { key: "email", label: t("label.email", "E-mail"), filter: { type: "text" } },
    { key: "phone", label: t("label.phone", "Phone"), defaultHidden: true },
    { key: "city", label: t("label.city", "City"), sortable: true, filter: { type: "text" } },
    { key: "country", label: t("label.country", "Country"), sortable: true },
    {
      key: "status",
      label: t("label.status", "Status"),
      sortable: true,
      filter: { type: "enum", options: statusOptions },
      render: (row) => statusOptions.find((option) => option.value === row.status)?.label ?? row.status,
    },
    { key: "category", label: t("label.category", "Category"), sortable: true },
    {
      key: "balance",
      label: t("label.balance", "Balance"),
      sortable: true,
      cellClassName: "text-end",
      filter: { type: "number" },
      render: (row) => <Sensitive>{formatMoney(row.balance)}</Sensitive>,
      csvValue: (row) => row.balance.toFixed(2),
    },
    {
      key: "createdOn",
      label: t("label.created_on", "Created on"),
      sortable: true,
      filter: { type: "date" },
      render: (row) => formatDate(row.createdOn),
      csvValue: (row) => row.createdOn,
    },
    { key: "note", label: t("label.note", "Note"), filter: { type: "text" } },
    { key: "id", label: "#", sortable: true, cellClassName: "text-end text-body-secondary" },
    { key: "actions", label: "", render: () => null },
  ];
}

async function fetchSample(query: string): Promise<ListResponse<SampleRecord>> {
  const response = await apiFetch(`/api/v1/demo-records?${query}`);
  if (!response.ok) throw await readApiError(response);
  return (await response.json()) as ListResponse<SampleRecord>;
}

const countries = [
  { value: "NL", label: "Netherlands" },
  { value: "US", label: "United States" },
  { value: "IN", label: "India" },
  { value: "GB", label: "United Kingdom" },
  { value: "AE", label: "United Arab Emirates" },
];

/** The shared list and form pieces on one page: a sample list over seeded records, the rich-text and address editors. */
export function DataTableDemoPage() {
  const { t } = useTranslation();
  const search = useSearch({ from: "/design-system/lists" });
  const navigate = useNavigate();
  const columns = useColumns();
  const update = (change: Record<string, unknown>) =>
    void navigate({ to: ".", search: (previous: Record<string, unknown>) => ({ ...previous, ...change }) });
  const scope = getSearchScope(search.searchFields, search.search, update, [
    "name",
    "email",
    "city",
    "reference",
  ]);
  const query = listRequestQuery(search, scope.scopedFields);
  const list = useQuery({ queryKey: ["demo-records", query], queryFn: () => fetchSample(query) });

  const [notes, setNotes] = useState<string | null>(null);
  const [address, setAddress] = useState<AddressValue>({
    street: "",
    postalCode: "",
    city: "",
    state: "",
    countryCode: "US",
    region: "",
  });
  const changeAddress = (field: AddressField, text: string) =>
    setAddress((current) => ({ ...current, [field]: text }));

  const rows = list.data?.rows ?? [];
  return (
    <div className="container-fluid py-3">
      <h1 className="h4">{t("label.sample_list", "Sample list")}</h1>
      <HeaderActions>
        <span className="text-body-secondary small">
          {t("label.sample_list_hint", "Sample records to try the list with")}
        </span>
      </HeaderActions>
      <DataTable<SampleRecord>
        columns={columns}
        rows={rows}
        pagination={list.data?.pagination ?? { page: search.page, pageSize: search.pageSize, total: 0 }}
        sortState={{
          sort: list.data?.sortState?.sort ?? search.sort ?? "",
          direction: list.data?.sortState?.direction ?? search.direction ?? "asc",
        }}
        search={list.data?.search ?? search.search}
        filters={search.filters ?? ""}
        onParamsChange={(params: ListParams) => update(searchFromParams(params))}
        isLoading={list.isFetching}
        pageKey={pageKey}
        exportFilename="sample-records"
        searchAddon={
          <SearchScopePicker
            fields={[
              { value: "name", label: t("label.name", "Name") },
              { value: "email", label: t("label.email", "E-mail") },
              { value: "city", label: t("label.city", "City") },
              { value: "reference", label: t("label.reference", "Reference") },
            ]}
            selected={scope.selected}
            onToggle={scope.toggle}
          />
        }
        renderTotals={(shown, visibleKeys) =>
          visibleKeys.map((key) => (
            <td key={key} className={key === "balance" ? "text-end" : undefined}>
              {key === "balance" ? (
                <Sensitive>{formatMoney(shown.reduce((sum, row) => sum + row.balance, 0))}</Sensitive>
              ) : (
                ""
              )}
            </td>
          ))
        }
      />
      <div className="row g-4 mt-2">
        <section className="col-lg-6" aria-label={t("label.notes", "Notes")}>
          <h2 className="h6">{t("label.notes", "Notes")}</h2>
          <RichTextEditor
            value={notes}
            onChange={setNotes}
            placeholder={t("label.notes_placeholder", "Write a note…")}
            label={t("label.notes", "Notes")}
            placeholders={[
              {
                label: t("label.customer", "Customer"),
                items: [
                  { label: t("label.name", "Name"), value: "{{customer.name}}" },
                  { label: t("label.email", "E-mail"), value: "{{customer.email}}" },
                ],
              },
            ]}
          />
          <output
            className="d-block small text-body-secondary mt-2"
            data-testid="notes-value"
            data-empty={notes === null}
          >
            {notes}
          </output>
        </section>
        <section className="col-lg-6" aria-label={t("label.address", "Address")}>
          <h2 className="h6">{t("label.address", "Address")}</h2>
          <AddressEditor value={address} onChange={changeAddress} countries={countries} />
        </section>
      </div>
    </div>
  );
}

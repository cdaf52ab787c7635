import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { useDebouncedValue } from "../../foundation/ui/useDebouncedValue";
import { Alert } from "../../foundation/ui/Badge";
import { Button, classNames } from "../../foundation/ui/Button";
import { EmptyState } from "../../foundation/ui/EmptyState";
import { useFlash } from "../../foundation/ui/ToastProvider";
import {
  createFromSource,
  mergeSources,
  queueReminder,
  sourceDocumentsQuery,
  type SourceRow,
} from "../api/sourceDocuments";
import { amountDue } from "../model/amountDue";
import { formatDocumentDate, formatDocumentMoney } from "../model/documentFormat";
import { parentDocumentType } from "../../shared/documents/documentTypes";
import { DocumentStatusBadge, PaymentStatusBadge } from "../../shared/documents/DocumentStatusBadge";
import {
  allowsSeveralSources,
  isSourceSelectable,
  sourcePickerTexts,
  sourceTotals,
  survivingAccountName,
  toggleSource,
} from "./sourcePicker";
import { useOnePress } from "../../foundation/actions/useOnePress";

export type SourceDocumentPickerProps = { documentType: string };

/** Picks the issued invoice or invoices a credit note, debit note or reminder is raised against. */
export function SourceDocumentPicker({ documentType }: SourceDocumentPickerProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const parentType = parentDocumentType(documentType);
  const several = allowsSeveralSources(documentType);
  const texts = sourcePickerTexts(documentType);
  const [search, setSearch] = useState("");
  const debounced = useDebouncedValue(search, 300);
  const [chosen, setChosen] = useState<SourceRow[]>([]);
  const [error, setError] = useState<string | null>(null);
  const [working, setWorking] = useState(false);
  const list = useQuery({
    ...sourceDocumentsQuery(parentType, debounced),
    placeholderData: (previous) => previous,
  });
  const rows = list.data ?? [];
  const survivor = survivingAccountName(chosen);
  const totals = sourceTotals(chosen);

  const createPress = useOnePress();
  function create() {
    if (chosen.length === 0) return;
    return createPress.run(async () => {
      setWorking(true);
      setError(null);
      try {
        const [first] = chosen;
        if (documentType === "paymentReminder" && first) {
          const message = await queueReminder(first.id);
          if (message) flash.toast.success(message);
          await navigate({ to: "/reminder-queue" });
          return;
        }
        const ids = chosen.map((row) => row.id);
        const id =
          ids.length === 1 && first
            ? await createFromSource(parentType, documentType, first.id)
            : await mergeSources(parentType, documentType, ids);
        await queryClient.invalidateQueries({ queryKey: ["documents"] });
        flash.success("document_created_from_invoice", "Created from the selected invoice.");
        await navigate({
          to: "/documents/$type/edit/$id",
          params: { type: documentType, id: String(id) },
        });
      } catch (caught) {
        setError(
          caught instanceof Error && caught.message
            ? caught.message
            : t("label.could_not_create_document", { defaultValue: "Could not create the document." }),
        );
      } finally {
        setWorking(false);
      }
    });
  }

  return (
    <div className="qv-source-picker card p-4">
      <h1 className="h4 mb-1">{texts.title}</h1>
      <p className="text-body-secondary">{texts.help}</p>
      {error && <Alert tone="error">{error}</Alert>}
      <input
        type="search"
        className="form-control mb-3"
        // The picker is the whole page: typing starts at once.
        autoFocus
        placeholder={texts.placeholder}
        aria-label={texts.placeholder}
        value={search}
        onChange={(event) => setSearch(event.target.value)}
      />
      {list.isPending ? (
        <p className="text-body-secondary">{t("label.loading", { defaultValue: "Loading…" })}</p>
      ) : rows.length === 0 ? (
        <EmptyState icon="fa-file-invoice" title={texts.nothingFound} description={texts.nothingFoundHelp} />
      ) : (
        <table className="table table-hover align-middle">
          <thead>
            <tr>
              <th scope="col">
                <span className="visually-hidden">{t("label.select", { defaultValue: "Select" })}</span>
              </th>
              <th scope="col">{t("label.number", { defaultValue: "Number" })}</th>
              <th scope="col">
                {texts.purchaseSide
                  ? t("label.supplier", { defaultValue: "Supplier" })
                  : t("label.customer", { defaultValue: "Customer" })}
              </th>
              <th scope="col">{t("label.date", { defaultValue: "Date" })}</th>
              <th scope="col">{t("label.status", { defaultValue: "Status" })}</th>
              <th scope="col">{t("label.payment", { defaultValue: "Payment" })}</th>
              <th scope="col" className="text-end">
                {t("label.total", { defaultValue: "Total" })}
              </th>
              <th scope="col" className="text-end">
                {t("label.outstanding", { defaultValue: "Outstanding" })}
              </th>
            </tr>
          </thead>
          <tbody>
            {rows.map((row) => {
              const selectable = isSourceSelectable(row);
              const isChosen = chosen.some((candidate) => candidate.id === row.id);
              const due = amountDue(row);
              const toggle = () => {
                if (selectable) setChosen((current) => toggleSource(current, row, several));
              };
              return (
                <tr
                  key={row.id}
                  className={classNames(
                    selectable ? "qv-source-row" : "qv-source-row-draft text-body-secondary opacity-50",
                    isChosen && "table-active",
                  )}
                  title={
                    selectable
                      ? undefined
                      : t("label.draft_invoice_not_selectable", {
                          defaultValue: "Still a draft — edit the invoice itself instead.",
                        })
                  }
                  onClick={toggle}
                >
                  <td>
                    <input
                      type="checkbox"
                      className="form-check-input"
                      checked={isChosen}
                      disabled={!selectable}
                      aria-label={row.documentNumber ?? String(row.id)}
                      onClick={(event) => event.stopPropagation()}
                      onChange={toggle}
                    />
                  </td>
                  <td className="fw-bold">{row.documentNumber ?? "—"}</td>
                  <td>
                    <div>{row.accountName ?? "—"}</div>
                    {row.accountTaxNumber && (
                      <div className="small text-body-secondary">{row.accountTaxNumber}</div>
                    )}
                  </td>
                  <td>{formatDocumentDate(row.dateDocument)}</td>
                  <td>
                    <DocumentStatusBadge
                      status={row.documentStatus}
                      actionStatus={row.documentStatusAction}
                    />
                  </td>
                  <td>
                    <PaymentStatusBadge status={row.documentStatusAccount} />
                  </td>
                  <td className="text-end">{formatDocumentMoney(row.amountTotal, row.currency)}</td>
                  <td className="text-end">{due ? formatDocumentMoney(due, row.currency) : "—"}</td>
                </tr>
              );
            })}
          </tbody>
        </table>
      )}
      {survivor !== null && (
        <Alert tone="warning">
          {t("label.mixed_accounts_one_survives", {
            defaultValue:
              "These invoices belong to different customers. The new document will be addressed to {{name}} only.",
            name: survivor,
          })}
        </Alert>
      )}
      <div className="d-flex flex-wrap align-items-center gap-2">
        <Button disabled={chosen.length === 0 || working} loading={working} onClick={() => void create()}>
          {chosen.length > 1
            ? t("label.create_from_n_invoices", {
                defaultValue: "Create from {{count}} invoices",
                count: chosen.length,
              })
            : t("label.create", { defaultValue: "Create" })}
        </Button>
        <Button
          variant="ghost"
          onClick={() => void navigate({ to: "/documents/$type", params: { type: documentType } })}
        >
          {t("label.cancel", { defaultValue: "Cancel" })}
        </Button>
        {totals.kind === "sum" && (
          <span className="ms-auto qv-source-totals">
            {t("label.total", { defaultValue: "Total" })}:{" "}
            {formatDocumentMoney(totals.total, totals.currency)}
            {totals.outstanding !== 0 && (
              <>
                {" · "}
                {t("label.outstanding", { defaultValue: "Outstanding" })}:{" "}
                {formatDocumentMoney(totals.outstanding, totals.currency)}
              </>
            )}
          </span>
        )}
        {totals.kind === "mixed" && (
          <span className="ms-auto text-warning-emphasis">
            {t("label.mixed_currencies_no_total", {
              defaultValue: "Selected invoices use different currencies.",
            })}
          </span>
        )}
      </div>
    </div>
  );
}

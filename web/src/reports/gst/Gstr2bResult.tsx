import { Link } from "@tanstack/react-router";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { documentTypeToSlug } from "../../shared/documents/documentTypes";
import { formatDate } from "../../foundation/format/dateFormat";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { EmptyState } from "../../foundation/ui/EmptyState";
import {
  draftableEntries,
  entryKey,
  kindOfDocumentType,
  offersBulkDrafts,
  rupees,
  skippedSections,
} from "./gstModel";
import type { DraftDocument, FiledEntry, Gstr2bCheck } from "./gstSchemas";
import { Gstr2bEntryBadges } from "./Gstr2bEntryBadges";
import { GstTableCard } from "./GstTableCard";

export type Gstr2bResultProps = {
  result: Gstr2bCheck;
  drafts: ReadonlyMap<string, DraftDocument>;
  /** The key of the entry whose draft is being created. */
  creating: string | null;
  busy: boolean;
  onCreate: (entry: FiledEntry) => void;
  onCreateAll: () => void;
};

const shownDate = (value: string | null) => (value ? formatDate(value) : "—");

function CountTitle({
  title,
  count,
  tone,
}: {
  title: ReactNode;
  count: number;
  tone: "warning" | "error" | "success";
}) {
  return (
    <>
      {title}{" "}
      <Badge tone={tone} className="ms-1">
        {count}
      </Badge>
    </>
  );
}

function SupplierCell({ name, gstin }: { name: ReactNode; gstin: string | null }) {
  return (
    <>
      <div>{name}</div>
      {gstin && <div className="small text-muted font-monospace">{gstin}</div>}
    </>
  );
}

/** What the GSTR-2B check found: the summaries, what was skipped and the three lists. */
export function Gstr2bResult({ result, drafts, creating, busy, onCreate, onCreateAll }: Gstr2bResultProps) {
  const { t } = useTranslation();
  const summaries = [
    ["isd", result.summaries.isd, t("label.gstr2b_isd", "Credit distributed by your head office (ISD)")],
    [
      "isda",
      result.summaries.isda,
      t("label.gstr2b_isda", "ISD credit as amended (replaces earlier months)"),
    ],
    ["itcrev", result.summaries.itcrev, t("label.gstr2b_itcrev", "Input tax credit to reverse")],
  ] as const;
  const presentSummaries = summaries.flatMap(([key, summary, label]) =>
    summary ? [{ key, summary, label }] : [],
  );
  const missing = result.missingInBooks;
  const draftable = draftableEntries(missing, drafts).length;

  return (
    <>
      {presentSummaries.length > 0 && (
        <GstTableCard
          title={t("label.gstr2b_not_tied_to_bill", "Not tied to a bill")}
          columns={[
            { key: "label", label: "", render: (row) => row.label },
            {
              key: "igst",
              label: t("label.igst", "IGST"),
              numeric: true,
              render: (row) => rupees(row.summary.igst),
            },
            {
              key: "cgst",
              label: t("label.cgst", "CGST"),
              numeric: true,
              render: (row) => rupees(row.summary.cgst),
            },
            {
              key: "sgst",
              label: t("label.sgst", "SGST"),
              numeric: true,
              render: (row) => rupees(row.summary.sgst),
            },
            {
              key: "cess",
              label: t("label.cess", "Cess"),
              numeric: true,
              render: (row) => rupees(row.summary.cess),
            },
            {
              key: "total",
              label: t("label.total", "Total"),
              numeric: true,
              render: (row) => rupees(row.summary.total),
            },
          ]}
          rows={presentSummaries}
          rowKey={(row) => row.key}
          empty={null}
        />
      )}
      {Object.keys(result.skipped).length > 0 && (
        <Alert tone="info" className="mb-3">
          {t("label.not_checked_yet", "Not checked yet:")} {skippedSections(result.skipped)}.
        </Alert>
      )}

      <section className="card mb-3">
        <div className="card-header d-flex flex-wrap align-items-center gap-2">
          <h2 className="h6 mb-0 me-auto">
            <CountTitle
              title={t("label.gstr2b_missing_in_books", "Supplier filed it, not in your books")}
              count={missing.length}
              tone="warning"
            />
          </h2>
          {offersBulkDrafts(missing, drafts) && (
            <Button size="sm" variant="primary" disabled={busy} onClick={onCreateAll}>
              {t("label.create_count_drafts", { count: draftable, defaultValue: "Create {{count}} drafts" })}
            </Button>
          )}
        </div>
        {missing.length === 0 ? (
          <EmptyState
            icon="fa-circle-check"
            description={t(
              "paragraph.gstr2b_all_in_books",
              "Every bill your suppliers filed is in your books.",
            )}
          />
        ) : (
          <>
            <div className="table-responsive">
              <table className="table table-sm align-middle mb-0">
                <thead className="table-light">
                  <tr>
                    <th scope="col">{t("label.supplier", "Supplier")}</th>
                    <th scope="col">{t("label.number", "Number")}</th>
                    <th scope="col">{t("label.date", "Date")}</th>
                    <th scope="col" className="text-end">
                      {t("label.tax", "Tax")}
                    </th>
                    <th scope="col" className="text-end">
                      {t("label.total", "Total")}
                    </th>
                    <th scope="col">
                      <span className="visually-hidden">{t("label.action", "Action")}</span>
                    </th>
                  </tr>
                </thead>
                <tbody>
                  {missing.map((entry) => {
                    const key = entryKey(entry);
                    const draft = drafts.get(key);
                    const supplier =
                      entry.supplierName ??
                      (entry.kind === "import" && entry.portCode
                        ? t("label.import_at_port", {
                            port: entry.portCode,
                            defaultValue: "Import at {{port}}",
                          })
                        : (entry.supplierGstin ?? "—"));
                    return (
                      <tr key={key}>
                        <td>
                          <SupplierCell
                            name={supplier}
                            gstin={entry.supplierName ? entry.supplierGstin : null}
                          />
                        </td>
                        <td>
                          {entry.number}
                          <Gstr2bEntryBadges
                            kind={entry.kind}
                            amendsNumber={entry.amendsNumber}
                            itcAvailable={entry.itcAvailable}
                            reverseCharge={entry.reverseCharge}
                          />
                        </td>
                        <td>{shownDate(entry.date)}</td>
                        <td className="text-end qv-tabular">{rupees(entry.tax)}</td>
                        <td className="text-end qv-tabular">{rupees(entry.total)}</td>
                        <td className="text-end">
                          {entry.kind === "import" ? (
                            <span className="small text-muted">
                              {t(
                                "label.enter_purchase_with_bill_of_entry",
                                "Enter the purchase with this bill of entry",
                              )}
                            </span>
                          ) : draft !== undefined ? (
                            <Link
                              to="/documents/$type/edit/$id"
                              params={{ type: documentTypeToSlug(draft.documentType), id: String(draft.id) }}
                              className="btn btn-soft btn-sm"
                            >
                              {t("label.open_draft", "Open draft")}
                            </Link>
                          ) : (
                            <Button
                              size="sm"
                              variant="soft"
                              disabled={busy}
                              loading={creating === key}
                              onClick={() => onCreate(entry)}
                            >
                              {entry.kind === "credit"
                                ? t("label.create_draft_credit_note", "Create draft credit note")
                                : entry.kind === "debit"
                                  ? t("label.create_draft_debit_note", "Create draft debit note")
                                  : t("label.create_draft_purchase", "Create draft purchase")}
                            </Button>
                          )}
                        </td>
                      </tr>
                    );
                  })}
                </tbody>
              </table>
            </div>
            <div className="card-footer small text-muted">
              {t(
                "paragraph.gstr2b_draft_lines",
                "GSTR-2B has totals only, so a draft gets one line per tax rate — replace it with the items on the invoice before saving.",
              )}
            </div>
          </>
        )}
      </section>

      <GstTableCard
        title={
          <CountTitle
            title={t("label.gstr2b_missing_in_2b", "In your books, supplier has not filed")}
            count={result.missingIn2b.length}
            tone="error"
          />
        }
        columns={[
          {
            key: "supplier",
            label: t("label.supplier", "Supplier"),
            render: (row) => (
              <SupplierCell
                name={
                  <Link
                    to="/documents/$type/edit/$id"
                    params={{ type: documentTypeToSlug(row.documentType), id: String(row.id) }}
                  >
                    {row.supplierName ?? "—"}
                  </Link>
                }
                gstin={row.supplierGstin}
              />
            ),
          },
          {
            key: "number",
            label: t("label.number", "Number"),
            render: (row) => (
              <>
                {row.supplierInvoiceNumber ??
                  (row.billOfEntryNumber ? (
                    <>
                      {row.billOfEntryNumber}
                      <Badge className="ms-1">{t("label.bill_of_entry", "bill of entry")}</Badge>
                    </>
                  ) : (
                    <em>{t("label.not_entered", "not entered")}</em>
                  ))}
                <Gstr2bEntryBadges kind={kindOfDocumentType(row.documentType)} />
              </>
            ),
          },
          { key: "date", label: t("label.date", "Date"), render: (row) => shownDate(row.date) },
          { key: "tax", label: t("label.tax", "Tax"), numeric: true, render: (row) => rupees(row.tax) },
          {
            key: "total",
            label: t("label.total", "Total"),
            numeric: true,
            render: (row) => rupees(row.total),
          },
        ]}
        rows={result.missingIn2b}
        rowKey={(row) => String(row.id)}
        empty={t(
          "paragraph.gstr2b_all_filed",
          "Every bill in your books for this month was filed by its supplier.",
        )}
        footer={t(
          "paragraph.gstr2b_not_filed_footer",
          "You cannot claim input tax credit on these until the supplier files them — ask them to. A purchase with no supplier invoice no. cannot be matched: open it and enter the number from the invoice.",
        )}
      />

      <GstTableCard
        title={
          <CountTitle
            title={t("label.gstr2b_in_both", "In both")}
            count={result.matched.length}
            tone="success"
          />
        }
        columns={[
          {
            key: "supplier",
            label: t("label.supplier", "Supplier"),
            render: (row) => (
              <SupplierCell
                name={row.supplierName ?? row.supplierGstin ?? "—"}
                gstin={row.supplierName ? row.supplierGstin : null}
              />
            ),
          },
          {
            key: "number",
            label: t("label.number", "Number"),
            render: (row) => (
              <>
                <Link
                  to="/documents/$type/edit/$id"
                  params={{
                    type: documentTypeToSlug(row.purchase.documentType),
                    id: String(row.purchase.id),
                  }}
                >
                  {row.number}
                </Link>
                <Gstr2bEntryBadges kind={row.kind} amendsNumber={row.amendsNumber} />
              </>
            ),
          },
          {
            key: "filed",
            label: t("label.total_filed", "Total (filed)"),
            numeric: true,
            render: (row) => rupees(row.total),
          },
          {
            key: "books",
            label: t("label.total_your_books", "Total (your books)"),
            numeric: true,
            render: (row) => rupees(row.purchase.total),
          },
          {
            key: "agrees",
            label: "",
            render: (row) =>
              row.amountsAgree ? (
                <Badge tone="success">{t("label.agrees", "Agrees")}</Badge>
              ) : (
                <Badge tone="warning">
                  {t("label.differs_by", {
                    amount: rupees(Math.abs(Number(row.totalDifference) || 0)),
                    defaultValue: "Differs by {{amount}}",
                  })}
                </Badge>
              ),
          },
        ]}
        rows={result.matched}
        rowKey={(row) => entryKey(row)}
        empty={t("paragraph.nothing_in_period", "Nothing in this period.")}
      />
    </>
  );
}

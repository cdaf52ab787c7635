import { useQuery } from "@tanstack/react-query";
import { getRouteApi } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { Alert } from "../../foundation/ui/Badge";
import { ReportPage } from "../scheme/ReportPage";
import { gstr1Query } from "./gstApi";
import { gstAmount, originalInvoiceText, placeOfSupplyText, plainNumber } from "./gstModel";
import type { Gstr1 } from "./gstSchemas";
import { GstTableCard } from "./GstTableCard";
import type { ReportColumn } from "../scheme/ReportTable";
import { ReturnToolbar } from "./ReturnToolbar";

type TaxRow = { igst: string; cgst: string; sgst: string; cess: string };

const shownDate = (value: string | null) => (value ? formatDate(value) : "—");

const route = getRouteApi("/report/gstr-1");

/** GSTR-1, the return of outward supplies, by section, with the files for the offline utility. */
export function Gstr1Page() {
  const { t } = useTranslation();
  usePageTitle(t("label.gstr1_title", "GSTR-1 outward supplies"));
  const search = route.useSearch();
  const query = useQuery(gstr1Query(search));
  return (
    <ReportPage
      toolbar={<ReturnToolbar name="gstr-1" search={search} loaded={query.data !== undefined} />}
      answer={query.data}
      error={query.error}
    >
      {(report) => <Gstr1Sections report={report} />}
    </ReportPage>
  );
}

function Gstr1Sections({ report }: { report: Gstr1 }) {
  const { t } = useTranslation();
  const rate: ReportColumn<{ rate: string }> = {
    key: "rate",
    label: t("label.rate_percent", "Rate %"),
    numeric: true,
    render: (row) => plainNumber(row.rate),
  };
  const taxable: ReportColumn<{ taxableValue: string }> = {
    key: "taxable",
    label: t("label.taxable_value", "Taxable value"),
    numeric: true,
    render: (row) => gstAmount(row.taxableValue),
  };
  const amount = (key: keyof TaxRow, label: string): ReportColumn<Partial<TaxRow>> => ({
    key,
    label,
    numeric: true,
    render: (row) => gstAmount(row[key]),
  });
  const igst = amount("igst", t("label.igst", "IGST"));
  const cgst = amount("cgst", t("label.cgst", "CGST"));
  const sgst = amount("sgst", t("label.sgst_utgst", "SGST/UTGST"));
  const cess = amount("cess", t("label.cess", "Cess"));
  const invoice: ReportColumn<{ invoiceNumber: string | null }> = {
    key: "invoice",
    label: t("label.invoice", "Invoice"),
    render: (row) => row.invoiceNumber ?? "—",
  };
  const invoiceDate: ReportColumn<{ invoiceDate: string | null }> = {
    key: "date",
    label: t("label.date", "Date"),
    render: (row) => shownDate(row.invoiceDate),
  };
  const recipient: ReportColumn<{ recipientGstin: string | null }> = {
    key: "gstin",
    label: t("label.recipient_gstin", "Recipient GSTIN"),
    render: (row) => <span className="font-monospace">{row.recipientGstin ?? "—"}</span>,
  };
  const placeName: ReportColumn<{ placeOfSupply: string | null; placeOfSupplyName: string | null }> = {
    key: "pos",
    label: t("gst.pos", "Place of supply"),
    render: (row) => placeOfSupplyText(row.placeOfSupply, row.placeOfSupplyName),
  };
  const period = `${shownDate(report.from)} → ${shownDate(report.to)}`;

  return (
    <>
      <GstTableCard
        title={t("label.gstr1_b2b", "B2B — supplies to registered persons")}
        columns={[
          invoice,
          invoiceDate,
          recipient,
          { key: "pos", label: t("gst.pos", "POS"), render: (row) => row.placeOfSupply ?? "—" },
          rate,
          taxable,
          igst,
          cgst,
          sgst,
          cess,
        ]}
        rows={report.b2b}
        rowKey={(row, index) => `${row.invoiceNumber}-${row.rate}-${index}`}
        empty={t("paragraph.gstr1_no_b2b", "No registered-buyer (B2B) supplies in this period.")}
      />
      <GstTableCard
        title={t("label.gstr1_b2cs", "B2CS — supplies to unregistered persons")}
        columns={[placeName, rate, taxable, igst, cgst, sgst, cess]}
        rows={report.b2cs}
        rowKey={(row, index) => `${row.placeOfSupply}-${row.rate}-${index}`}
        empty={t("paragraph.gstr1_no_b2cs", "No unregistered (B2C) supplies in this period.")}
      />
      <GstTableCard
        title={t("label.gstr1_b2cl", "B2CL — large inter-state supplies to unregistered persons (> ₹2.5L)")}
        columns={[invoice, invoiceDate, placeName, rate, taxable, igst, cess]}
        rows={report.b2cl}
        rowKey={(row, index) => `${row.invoiceNumber}-${row.rate}-${index}`}
        empty={t("paragraph.gstr1_no_b2cl", "No large inter-state B2C supplies in this period.")}
      />
      <GstTableCard
        title={t("label.gstr1_cdnr", "CDNR — credit notes to registered persons")}
        columns={[
          { key: "note", label: t("label.note", "Note"), render: (row) => row.noteNumber ?? "—" },
          { key: "date", label: t("label.date", "Date"), render: (row) => shownDate(row.noteDate) },
          recipient,
          {
            key: "original",
            label: t("label.original_invoice", "Original invoice"),
            render: (row) =>
              originalInvoiceText(row.originalInvoiceNumber, row.originalInvoiceDate, formatDate),
          },
          rate,
          taxable,
          igst,
          cgst,
          sgst,
          cess,
        ]}
        rows={report.cdnr}
        rowKey={(row, index) => `${row.noteNumber}-${row.rate}-${index}`}
        empty={t("paragraph.gstr1_no_cdnr", "No credit notes to registered persons in this period.")}
      />
      <GstTableCard
        title={t("label.gstr1_exp", "EXP — exports")}
        columns={[
          invoice,
          invoiceDate,
          {
            key: "type",
            label: t("label.type", "Type"),
            render: (row) =>
              row.exportType === "WPAY"
                ? t("label.export_with_payment", "With payment (IGST)")
                : t("label.export_without_payment", "Without payment (LUT)"),
          },
          rate,
          taxable,
          igst,
        ]}
        rows={report.exp}
        rowKey={(row, index) => `${row.invoiceNumber}-${row.rate}-${index}`}
        empty={t("paragraph.gstr1_no_exp", "No export supplies in this period.")}
      />
      <GstTableCard
        title={t("label.gstr1_hsn", "Table 12 — HSN summary")}
        lead={
          report.unfilableHsnCodes.length > 0 ? (
            <div className="card-body pb-0">
              <Alert tone="warning">
                {t(
                  "paragraph.gstr1_unfilable_hsn",
                  "The GST portal does not list these HSN codes, so they cannot be selected in Table 12. Re-classify the products that carry them to a more specific 8-digit code:",
                )}{" "}
                {report.unfilableHsnCodes.map((code, index) => (
                  <span key={code}>
                    {index > 0 && ", "}
                    <strong>{code}</strong>
                  </span>
                ))}
              </Alert>
            </div>
          ) : undefined
        }
        columns={[
          { key: "hsn", label: t("label.hsn", "HSN"), render: (row) => row.hsn ?? "—" },
          rate,
          {
            key: "quantity",
            label: t("label.qty", "Qty"),
            numeric: true,
            render: (row) => plainNumber(row.quantity),
          },
          taxable,
          igst,
          cgst,
          sgst,
          cess,
        ]}
        rows={report.hsnSummary}
        rowKey={(row, index) => `${row.hsn}-${row.rate}-${index}`}
        empty={t("paragraph.gstr1_no_hsn", "No outward supplies in this period.")}
        footer={
          <>
            {t("label.period", "Period")}: {period}.{" "}
            {t(
              "paragraph.gstr1_footer",
              "Shown: B2B, B2CL, B2CS, CDNR (credit notes), EXP (exports) + Table-12 HSN summary. Debit notes need a dedicated document type — pending.",
            )}
          </>
        }
      />
    </>
  );
}

import { useQuery } from "@tanstack/react-query";
import { getRouteApi } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { ReportPage } from "../scheme/ReportPage";
import { gstr3bQuery } from "./gstApi";
import { gstAmount } from "./gstModel";
import type { Gstr3b, Gstr3bHead } from "./gstSchemas";
import { GstTableCard } from "./GstTableCard";
import { ReturnToolbar } from "./ReturnToolbar";

type HeadRow = { key: string; label: string; head: Gstr3bHead; total: boolean };

const route = getRouteApi("/report/gstr-3b");

/** GSTR-3B, the summary return, with how the input tax credit discharges each liability. */
export function Gstr3bPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.gstr3b_title", "GSTR-3B summary return"));
  const search = route.useSearch();
  const query = useQuery(gstr3bQuery(search));
  return (
    <ReportPage
      toolbar={<ReturnToolbar name="gstr-3b" search={search} loaded={query.data !== undefined} />}
      answer={query.data}
      error={query.error}
    >
      {(report) => <Gstr3bTables report={report} />}
    </ReportPage>
  );
}

function Gstr3bTables({ report }: { report: Gstr3b }) {
  const { t } = useTranslation();
  const row = (key: string, label: string, head: Gstr3bHead, total = false): HeadRow => ({
    key,
    label: t(key, label),
    head,
    total,
  });
  const rows: HeadRow[] = [
    row("label.gstr3b_outward_taxable", "3.1(a) Outward taxable supplies", "outwardTaxable"),
    row("label.gstr3b_zero_rated", "3.1(b) Zero-rated (export)", "zeroRatedSupplies"),
    row("label.gstr3b_nil_exempt", "3.1(c) Nil-rated / exempt outward", "nilExemptSupplies"),
    row("label.gstr3b_non_gst", "3.1(e) Non-GST outward", "nonGstSupplies"),
    row("label.gstr3b_reverse_charge_inward", "3.1(d) Inward reverse charge", "reverseChargeInward"),
    row("label.gstr3b_reverse_charge_itc", "4(A)(3) ITC on reverse charge", "reverseChargeItc"),
    row("label.gstr3b_eligible_itc", "4(A)(5) Eligible ITC — all other", "eligibleItc"),
    row("label.gstr3b_itc_reversed", "4(B) ITC reversed", "itcReversed"),
    row("label.gstr3b_net_tax_payable", "Net tax payable (per head, before set-off)", "netTaxPayable", true),
    row("label.gstr3b_cash_payable", "Cash payable (after ITC set-off)", "cashPayable", true),
    row("label.gstr3b_itc_carried_forward", "ITC carried forward", "itcCarriedForward", true),
  ];
  const amount = (key: "igst" | "cgst" | "sgst" | "cess", label: string) => ({
    key,
    label,
    numeric: true,
    render: (entry: HeadRow) => gstAmount(report[entry.head][key]),
  });
  const setOffAmount = (
    key: "liability" | "fromIgst" | "fromCgst" | "fromSgst" | "fromCess",
    label: string,
  ) => ({
    key,
    label,
    numeric: true,
    render: (entry: Gstr3b["setOff"][number]) => gstAmount(entry[key]),
  });

  return (
    <>
      <GstTableCard
        columns={[
          { key: "section", label: t("label.section", "Section"), render: (entry) => entry.label },
          {
            key: "taxable",
            label: t("label.taxable_value", "Taxable value"),
            numeric: true,
            render: (entry) => (entry.total ? "" : gstAmount(report[entry.head].taxableValue)),
          },
          amount("igst", t("label.igst", "IGST")),
          amount("cgst", t("label.cgst", "CGST")),
          amount("sgst", t("label.sgst_utgst", "SGST/UTGST")),
          amount("cess", t("label.cess", "Cess")),
        ]}
        rows={rows}
        rowKey={(entry) => entry.head}
        rowClass={(entry) => (entry.total ? "table-secondary fw-semibold" : undefined)}
        empty={null}
        footer={
          <>
            {t("label.period", "Period")}: {report.from ?? ""} → {report.to ?? ""}.{" "}
            {t(
              "paragraph.gstr3b_footer",
              "Outward supplies are split by type: taxable (3.1a), zero-rated exports + SEZ (3.1b), nil/exempt (3.1c) and non-GST (3.1e). Inward reverse-charge (3.1d) is the self-assessed liability (paid in cash); its ITC (4A3) is part of the credit pool. Cash payable applies the statutory ITC set-off order (IGST credit first, then CGST/SGST) and does not include the 3.1(d) cash.",
            )}
          </>
        }
      />
      <GstTableCard
        title={t("label.gstr3b_set_off", "ITC set-off — how each liability head is discharged")}
        columns={[
          { key: "head", label: t("label.liability_head", "Liability head"), render: (entry) => entry.head },
          setOffAmount("liability", t("label.liability", "Liability")),
          setOffAmount("fromIgst", t("label.from_igst_itc", "From IGST ITC")),
          setOffAmount("fromCgst", t("label.from_cgst_itc", "From CGST ITC")),
          setOffAmount("fromSgst", t("label.from_sgst_itc", "From SGST ITC")),
          setOffAmount("fromCess", t("label.from_cess_itc", "From Cess ITC")),
          {
            key: "cash",
            label: t("label.cash", "Cash"),
            numeric: true,
            render: (entry) => <strong>{gstAmount(entry.cash)}</strong>,
          },
        ]}
        rows={report.setOff}
        rowKey={(entry, index) => `${entry.head}-${index}`}
        empty={t("paragraph.nothing_in_period", "Nothing in this period.")}
      />
    </>
  );
}

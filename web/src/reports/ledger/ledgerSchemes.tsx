import { useTaxTerm } from "../../foundation/format/taxTerm";
import type { ReportAnswer } from "../model/answerPaths";
import type { ReportScheme } from "../scheme/reportScheme";
import { BalanceTable, ProfitAndLossTable, TaxReturnTable } from "./BalanceTables";

const showZero = { key: "showZero", label: "Show zero amounts" };

function TaxReturn({ answer }: { answer: ReportAnswer }) {
  const { term } = useTaxTerm();
  return <TaxReturnTable answer={answer} term={term} />;
}

/** The tax return's title: the tax word, " declaration" and the country when the answer has one. */
export function taxReturnTitle(answer: ReportAnswer | undefined, term: string): string {
  const country =
    typeof answer?.countryCode === "string" && answer.countryCode !== "" ? answer.countryCode : null;
  return `${term} declaration${country === null ? "" : ` — ${country}`}`;
}

/** The ledger report pages by address. */
export const ledgerSchemes = {
  "/report/balance": {
    switchFlag: showZero,
    exports: { path: "/api/v1/report/balance/export", withSearch: true, place: "toolbar" },
    blocks: [{ kind: "custom", key: "balance", render: (answer) => <BalanceTable answer={answer} /> }],
  },
  "/report/profit-and-loss": {
    switchFlag: showZero,
    exports: { path: "/api/v1/report/profit-and-loss/export", withSearch: true, place: "toolbar" },
    blocks: [
      { kind: "custom", key: "profit-and-loss", render: (answer) => <ProfitAndLossTable answer={answer} /> },
    ],
  },
  "/report/tax-return": {
    title: taxReturnTitle,
    exports: { path: "/api/v1/report/tax-return/export", withSearch: true, place: "toolbar" },
    blocks: [{ kind: "custom", key: "tax-return", render: (answer) => <TaxReturn answer={answer} /> }],
  },
} satisfies Record<string, ReportScheme>;

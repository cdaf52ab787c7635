import type { ReactNode } from "react";
import type { KpiTone } from "../../foundation/ui/reportBlocks/kpiItems";
import type { ReportAnswer } from "../model/answerPaths";
import type { ReportSearch } from "../model/reportParams";

// What a scheme-driven report page shows, told as data: strips, charts and tables read from
// the answer by path, and a few page-made parts.

export type TileSpec = {
  label: string;
  path: string;
  /** stat: a count with its amount; money: an amount; value: a count. */
  kind: "stat" | "money" | "value";
  tone?: KpiTone;
};

export type ChartSource =
  | { labels: string; values: string }
  | { rows: string; label: string; value: string; labelSuffix?: string }
  | { compute: (answer: ReportAnswer) => { labels: string[]; values: number[] } };

export type ColumnSpec = {
  key: string;
  label: string;
  format?: "money" | "number" | "text" | "date";
  /** Shown for a missing value; "—" unless given. */
  fallback?: string;
  render?: (row: ReportAnswer) => ReactNode;
};

export type BlockSpec =
  | { kind: "strip"; title: string; tiles: TileSpec[]; onlyPresent?: boolean }
  | {
      kind: "line";
      title: string;
      labels: string;
      series: Array<{ label: string; path: string; color?: string; dashed?: boolean }>;
    }
  | {
      kind: "bar";
      title: string;
      toolbarTitle?: string;
      data: ChartSource;
      label: string;
      color: string;
      horizontal?: boolean;
      /** labels: shown when it has labels; positive: when some value is above 0. */
      show?: "labels" | "positive";
      empty?: string;
    }
  | {
      kind: "doughnut";
      title: string;
      toolbarTitle?: string;
      data: ChartSource;
      colors?: string[];
      empty: string;
    }
  | {
      kind: "table";
      title: string;
      rows: string;
      columns: ColumnSpec[];
      empty: string;
      scrollClass?: string;
    }
  | {
      kind: "custom";
      key: string;
      wide?: boolean;
      render: (answer: ReportAnswer, search: ReportSearch) => ReactNode;
    };

export type HeaderLink = {
  label: string;
  to: string;
  params?: Record<string, string>;
  search?: Record<string, string>;
};

export type ReportExport = { path: string; withSearch: boolean; place: "header" | "toolbar" };

export type ReportScheme = {
  /** The page title when the path's own title does not fit; given the answer and the tax word. */
  title?: string | ((answer: ReportAnswer | undefined, taxWord: string) => string);
  /** The account-like filter; `labelKey` when its label is translated. */
  account?: { list: string; param: string; label: string; labelKey?: string };
  headerLink?: HeaderLink;
  exports?: ReportExport;
  /** A switch kept in the address, e.g. "Show zero amounts". */
  switchFlag?: { key: string; label: string };
  blocks: BlockSpec[];
};

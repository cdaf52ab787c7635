import { Fragment, type ReactNode } from "react";
import { formatDate } from "../../foundation/format/dateFormat";
import { formatMoney, formatNumber } from "../../foundation/format/numberFormat";
import { BarChart } from "../../foundation/ui/reportBlocks/BarChart";
import { DoughnutChart } from "../../foundation/ui/reportBlocks/DoughnutChart";
import { KpiStrip } from "../../foundation/ui/reportBlocks/KpiStrip";
import type { KpiItem } from "../../foundation/ui/reportBlocks/kpiItems";
import { LineChart } from "../../foundation/ui/reportBlocks/LineChart";
import { numbersAt, rowsAt, textOf, textsAt, valueAt, type ReportAnswer } from "../model/answerPaths";
import type { ReportSearch } from "../model/reportParams";
import type { BlockSpec, ChartSource, ColumnSpec, TileSpec } from "./reportScheme";
import { ReportTableCard } from "./ReportTableCard";

/** The labels and values a chart draws from the answer. */
export function chartData(answer: ReportAnswer, source: ChartSource): { labels: string[]; values: number[] } {
  if ("compute" in source) return source.compute(answer);
  if ("rows" in source) {
    const rows = rowsAt(answer, source.rows);
    return {
      labels: rows.map((row) => `${String(row[source.label] ?? "")}${source.labelSuffix ?? ""}`),
      values: numbersAt({ values: rows.map((row) => row[source.value]) }, "values"),
    };
  }
  return { labels: textsAt(answer, source.labels), values: numbersAt(answer, source.values) };
}

/** A KPI cell of a tile: stat tiles read a count and an amount, money and value tiles one figure. */
export function tileItem(answer: ReportAnswer, tile: TileSpec): KpiItem {
  const value = valueAt(answer, tile.path);
  const base = { key: tile.path, label: tile.label, tone: tile.tone };
  if (tile.kind === "money") return { ...base, money: (value as number | string | null | undefined) ?? null };
  if (tile.kind === "value") return { ...base, value: (value as number | string | null | undefined) ?? null };
  const stat = (value ?? {}) as { numberOfDocuments?: number; amount?: number | string };
  return { ...base, value: stat.numberOfDocuments, amount: stat.amount };
}

export function cellText(row: ReportAnswer, column: ColumnSpec): ReactNode {
  if (column.render) return column.render(row);
  const value = row[column.key];
  const missing = column.fallback ?? "—";
  if (textOf(value) === null) return missing;
  switch (column.format) {
    case "money":
      return formatMoney(value);
    case "number":
      return formatNumber(value, 0);
    case "date":
      return formatDate(String(value));
    default:
      return String(value);
  }
}

const currentMonth = () => new Date().getMonth();

function ChartCard({ title, children }: { title: string; children: ReactNode }) {
  return (
    <div className="col-12 col-lg-6">
      <div className="card h-100">
        <div className="card-header fw-medium">{title}</div>
        <div className="card-body">{children}</div>
      </div>
    </div>
  );
}

function Chart({ height = 260, children }: { height?: number; children: ReactNode }) {
  return <div style={{ height }}>{children}</div>;
}

function Block({ block, answer, search }: { block: BlockSpec; answer: ReportAnswer; search: ReportSearch }) {
  switch (block.kind) {
    case "strip": {
      const tiles = block.onlyPresent
        ? block.tiles.filter(
            (tile) => valueAt(answer, tile.path) !== undefined && valueAt(answer, tile.path) !== null,
          )
        : block.tiles;
      return (
        <div className="col-12">
          <KpiStrip title={block.title} items={tiles.map((tile) => tileItem(answer, tile))} />
        </div>
      );
    }
    case "line":
      return (
        <ChartCard title={block.title}>
          <Chart>
            <LineChart
              labels={textsAt(answer, block.labels)}
              series={block.series.map((entry) => ({
                label: entry.label,
                data: numbersAt(answer, entry.path),
                color: entry.color,
                dashed: entry.dashed,
              }))}
              todayIndex={currentMonth()}
              showToolbar
              title={block.title}
            />
          </Chart>
        </ChartCard>
      );
    case "bar": {
      const data = chartData(answer, block.data);
      const shown =
        block.show === "positive" ? data.values.some((value) => value > 0) : data.labels.length > 0;
      if (!shown && block.empty === undefined) return null;
      return (
        <ChartCard title={block.title}>
          {shown ? (
            <Chart>
              <BarChart
                labels={data.labels}
                values={data.values}
                label={block.label}
                color={block.color}
                horizontal={block.horizontal}
                showToolbar
                title={block.toolbarTitle ?? block.title}
              />
            </Chart>
          ) : (
            <p className="text-muted mb-0">{block.empty}</p>
          )}
        </ChartCard>
      );
    }
    case "doughnut": {
      const data = chartData(answer, block.data);
      return (
        <ChartCard title={block.title}>
          {data.values.some((value) => value > 0) ? (
            <Chart>
              <DoughnutChart
                labels={data.labels}
                values={data.values}
                colors={block.colors}
                showToolbar
                title={block.toolbarTitle ?? block.title}
              />
            </Chart>
          ) : (
            <p className="text-muted mb-0">{block.empty}</p>
          )}
        </ChartCard>
      );
    }
    case "table":
      return (
        <div className="col-12">
          <ReportTableCard
            title={block.title}
            rows={rowsAt(answer, block.rows)}
            rowKey={(row, index) => String(row.id ?? index)}
            empty={block.empty}
            scrollClass={block.scrollClass}
            columns={block.columns.map((column) => ({
              key: column.key,
              label: column.label,
              numeric: column.format === "money" || column.format === "number",
              render: (row: ReportAnswer) => cellText(row, column),
            }))}
          />
        </div>
      );
    case "custom":
      return (
        <div className={block.wide === false ? "col-12 col-lg-6" : "col-12"}>
          {block.render(answer, search)}
        </div>
      );
  }
}

/** The blocks of a scheme in a responsive grid: strips and tables across, charts two to a row. */
export function SchemeBlocks({
  blocks,
  answer,
  search,
}: {
  blocks: readonly BlockSpec[];
  answer: ReportAnswer;
  search: ReportSearch;
}) {
  return (
    <div className="row g-3">
      {blocks.map((block, index) => (
        <Fragment key={`${block.kind}-${"title" in block ? block.title : block.key}-${index}`}>
          <Block block={block} answer={answer} search={search} />
        </Fragment>
      ))}
    </div>
  );
}

import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { ApiRequestError } from "../../foundation/api/apiError";
import { formatDate } from "../../foundation/format/dateFormat";
import { formatLocaleNumber } from "../../foundation/format/numberFormat";
import { RecordNotFound } from "../../foundation/navigation/RecordNotFound";
import { Alert } from "../../foundation/ui/Badge";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { AmountInput } from "../../foundation/ui/Input";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { countQuery, usePostCount, useSaveCountLines, type StockCount } from "../api/inventory";
import { countedEntries, countLineState } from "./countLineState";
import { CountStatusBadge } from "./CountStatusBadge";

export type CountPageProps = { countId: string };

const quantity = (value: number) => formatLocaleNumber(value, { maximumFractionDigits: 3 });
const toneClass = { muted: "text-muted", up: "text-success fw-bold", down: "text-danger fw-bold" } as const;

function typedFrom(count: StockCount): Record<string, string> {
  return Object.fromEntries(
    count.lines.map((line) => [
      String(line.id),
      line.countedQuantity === null ? "" : String(line.countedQuantity),
    ]),
  );
}

/** One stock count: type what is on the shelf, save for later, or finish to set the stock. */
export function CountPage({ countId }: CountPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const count = useQuery(countQuery(countId));
  const saveLines = useSaveCountLines(countId);
  const post = usePostCount(countId);
  // The typed counts start again from the lines whenever a new answer for the count arrives.
  const [typed, setTyped] = useState<{ source: StockCount | undefined; values: Record<string, string> }>({
    source: undefined,
    values: {},
  });

  if (count.isPending)
    return <p className="container-fluid py-3 text-muted">{t("label.loading", "Loading…")}</p>;
  if (count.isError && !(count.error instanceof ApiRequestError && count.error.status === 404))
    return (
      <div className="container-fluid py-3">
        <Alert tone="error">{count.error.message}</Alert>
      </div>
    );
  if (count.isError)
    return (
      <RecordNotFound
        record={t("label.stock_count", "Stock count")}
        backTo="/inventory/counts"
        backLabel={t("label.back_to_stock_counts", "Back to stock counts")}
      />
    );

  const data = count.data;
  const open = data.status === "open";
  const values = typed.source === data ? typed.values : typedFrom(data);
  const states = data.lines.map((line) =>
    countLineState(
      open ? values[String(line.id)] : line.countedQuantity,
      line.systemQuantity,
      quantity,
      t("label.matches", "Matches"),
    ),
  );
  const counted = states.filter((state) => state.difference !== null).length;
  const changed = states.filter((state) => state.difference !== null && state.difference !== 0).length;

  const save = (onSaved: () => void) =>
    saveLines.mutate(
      countedEntries(values).map(({ id, countedQuantity }) => ({
        id: data.lines.find((line) => String(line.id) === id)?.id ?? id,
        countedQuantity,
      })),
      { onSuccess: onSaved },
    );
  const saveForLater = () =>
    save(() => flash.success("stock_count_save_success", "Saved. You can come back and carry on later."));
  const finish = async () => {
    const confirmed = await confirm({
      title: t("label.finish_this_count", "Finish this count?"),
      confirmLabel: t("label.finish_count", "Finish count"),
      body:
        changed === 0
          ? t(
              "label.finish_count_no_change",
              "Everything you counted matches the records, so no stock will change.",
            )
          : t(
              "label.finish_count_changes",
              "Stock for {{n}} products will be changed to what you counted. Products left blank stay as they are. This cannot be undone.",
              { n: changed },
            ),
    });
    if (!confirmed) return;
    save(() =>
      post.mutate(undefined, {
        onSuccess: () =>
          flash.success(
            "stock_count_post_success",
            "Count finished. Your stock now matches what you counted.",
          ),
      }),
    );
  };

  const failure = saveLines.error ?? post.error;
  return (
    <div className="container-fluid py-3">
      <div className="d-flex align-items-center flex-wrap gap-2 mb-3">
        <h1 className="h4 mb-0">
          {t("label.stock_count_title", "Stock count: {{warehouse}}", {
            warehouse: data.warehouseName || t("label.unknown_warehouse", "Unknown warehouse"),
          })}
        </h1>
        <CountStatusBadge status={data.status} />
        <span className="text-muted">
          {t("label.started_on", "Started {{date}}", { date: formatDate(data.dateCount) })}
        </span>
        <span className="text-muted me-auto">
          {t("label.count_progress", "{{counted}} of {{total}} products counted", {
            counted,
            total: data.lines.length,
          })}
        </span>
        {open ? (
          <>
            <button
              type="button"
              className="btn btn-sm btn-outline-secondary"
              disabled={saveLines.isPending || post.isPending}
              onClick={saveForLater}
            >
              {t("label.save_for_later", "Save for later")}
            </button>
            <button
              type="button"
              className="btn btn-sm btn-primary"
              disabled={counted === 0 || saveLines.isPending || post.isPending}
              onClick={() => void finish()}
            >
              {t("label.finish_count", "Finish count")}
            </button>
          </>
        ) : null}
      </div>
      {failure ? <Alert tone="error">{failure.message}</Alert> : null}
      <div className="card">
        <div className="card-body">
          <p className="text-muted">
            {open
              ? t(
                  "label.count_open_help",
                  "Count each product on the shelf and type the number in. Leave a product blank if you have not counted it; its stock will not change. When you are done, Finish count updates your stock to what you counted.",
                )
              : t(
                  "label.count_finished_help",
                  "This count is finished. Stock was updated to the counted quantities below.",
                )}
          </p>
          <table className="table table-sm align-middle mb-0">
            <thead>
              <tr>
                <th>{t("label.product", "Product")}</th>
                <th className="text-end">{t("label.on_record", "On record")}</th>
                <th style={{ width: "10rem" }}>{t("label.counted", "Counted")}</th>
                <th className="text-end">{t("label.difference", "Difference")}</th>
              </tr>
            </thead>
            <tbody>
              {data.lines.length === 0 ? (
                <tr>
                  <td colSpan={4} className="text-muted">
                    {t(
                      "label.count_no_lines",
                      "This warehouse has no stock on record, so there is nothing to count.",
                    )}
                  </td>
                </tr>
              ) : null}
              {data.lines.map((line, index) => {
                const name = line.productName || t("label.unnamed_product", "Unnamed product");
                const state = states[index];
                return (
                  <tr key={line.id}>
                    <td>{name}</td>
                    <td className="text-end">{quantity(line.systemQuantity)}</td>
                    <td>
                      {open ? (
                        <AmountInput
                          size="sm"
                          aria-label={t("label.counted_for", "Counted for {{name}}", { name })}
                          value={values[String(line.id)] ?? ""}
                          onChange={(event) =>
                            setTyped({
                              source: data,
                              values: { ...values, [String(line.id)]: event.target.value },
                            })
                          }
                        />
                      ) : line.countedQuantity === null ? (
                        "—"
                      ) : (
                        quantity(line.countedQuantity)
                      )}
                    </td>
                    <td className={`text-end ${state ? toneClass[state.tone] : ""}`}>
                      {state?.label ?? "—"}
                    </td>
                  </tr>
                );
              })}
            </tbody>
          </table>
        </div>
      </div>
    </div>
  );
}

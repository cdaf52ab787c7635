import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { EmptyState } from "../../foundation/ui/EmptyState";
import { rowsAt, textsAt, type ReportAnswer } from "../model/answerPaths";
import { addressSearch, type ReportSearch } from "../model/reportParams";
import { DateRangeForm } from "../scheme/DateRangeForm";

const text = (value: unknown) => (typeof value === "string" ? value : "");

/** The webshop report's own filter: dates and a channel, applied together. */
export function EcommerceFilter({ answer, search }: { answer: ReportAnswer; search: ReportSearch }) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const channels = rowsAt(answer, "ecommerceChannels");
  const [channel, setChannel] = useState(text(search.channel));
  const empty =
    textsAt(answer, "revenueChartData.labels").length === 0 &&
    textsAt(answer, "productsChartData.labels").length === 0;
  return (
    <>
      <DateRangeForm
        fromDate={text(search.fromDate)}
        toDate={text(search.toDate)}
        after={
          channels.length > 0 && (
            <div>
              <label className="form-label small mb-1" htmlFor="report-channel">
                {t("label.channel", "Channel")}
              </label>
              <select
                id="report-channel"
                className="form-select form-select-sm"
                value={channel}
                onChange={(event) => setChannel(event.target.value)}
              >
                <option value="">{t("label.all_channels", "All channels")}</option>
                {channels.map((entry) => (
                  <option key={String(entry.value)} value={String(entry.value)}>
                    {String(entry.label ?? entry.value)}
                  </option>
                ))}
              </select>
            </div>
          )
        }
        onApply={(fromDate, toDate) =>
          void navigate({ to: ".", search: addressSearch({ fromDate, toDate, channel }) })
        }
      />
      {empty && (
        <EmptyState
          title={t("label.no_ecommerce_orders", "No e-commerce orders in this period")}
          description={t(
            "paragraph.no_ecommerce_orders",
            "Documents appear here once a webshop connector (WooCommerce, Bol) has imported orders and tagged them with a sales channel. Try a wider date range, or connect a shop under Settings → Extensions.",
          )}
        />
      )}
    </>
  );
}

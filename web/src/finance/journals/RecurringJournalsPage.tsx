import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { formatMoney } from "../../foundation/format/numberFormat";
import { Badge, type Tone } from "../../foundation/ui/Badge";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../foundation/ui/ToastProvider";
import {
  recurringJournalsQuery,
  useRecurringJournalAction,
  type RecurringJournal,
  type RecurringJournalAction,
} from "./api/recurringJournals";
import { useFrequencyLabels } from "./frequencyLabel";

const tones: Record<string, Tone> = { active: "info", paused: "warning", finished: "neutral" };

/** The repetitions of posted manual entries, with pause, resume and stop. */
export function RecurringJournalsPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const labels = useFrequencyLabels();
  const list = useQuery(recurringJournalsQuery());
  const act = useRecurringJournalAction();
  const statusLabels: Record<string, string> = {
    active: t("label.active", "Active"),
    paused: t("label.paused", "Paused"),
    finished: t("label.finished", "Finished"),
  };

  const run = (item: RecurringJournal, action: RecurringJournalAction, onSuccess?: () => void) =>
    act.mutate(
      { journalId: item.id, action },
      {
        onSuccess,
        onError: (error) => flash.error("recurring_journal_failed", error.message),
      },
    );

  const stop = async (item: RecurringJournal) => {
    const confirmed = await confirm({
      title: t("label.stop_recurring_title", 'Stop "{{name}}"?', {
        name: item.name || item.description || "",
      }),
      body: t(
        "label.stop_recurring_body",
        "Nothing more will post. The {{count}} entries it already posted stay on the books — reverse one to undo it.",
        { count: item.occurrencesPosted },
      ),
      confirmLabel: t("label.stop_it", "Stop it"),
      tone: "danger",
    });
    if (confirmed)
      run(item, "delete", () =>
        flash.success("recurring_journal_stopped", "Stopped. What it posted stays on the books."),
      );
  };

  return (
    <div className="container-fluid py-3">
      <h1 className="h4">{t("label.recurring_journal_entries", "Recurring journal entries")}</h1>
      <p className="text-body-secondary">
        {t(
          "label.recurring_journals_subtitle",
          "Entries that post themselves every period. To add one, open a posted manual entry under Journal entries and choose Repeat this entry.",
        )}
      </p>
      {list.error ? <div className="alert alert-danger">{list.error.message}</div> : null}
      {list.isPending ? (
        <p>{t("label.loading", "Loading…")}</p>
      ) : list.data?.items.length === 0 ? (
        <p className="text-body-secondary">
          {t("label.no_recurring_entries_yet", "No recurring entries yet.")}
        </p>
      ) : list.data ? (
        <table className="table align-middle">
          <thead>
            <tr>
              <th>{t("label.name", "Name")}</th>
              <th>{t("label.repeat", "Repeat")}</th>
              <th>{t("label.status", "Status")}</th>
              <th className="text-end">{t("label.amount", "Amount")}</th>
              <th>{t("label.next", "Next")}</th>
              <th>{t("label.last_posted", "Last posted")}</th>
              <th aria-hidden="true" />
            </tr>
          </thead>
          <tbody>
            {list.data.items.map((item) => {
              const name = item.name || item.description || "—";
              return (
                <tr key={item.id}>
                  <td>
                    {item.sourceEntryId !== null ? (
                      <Link to="/finance/journal-entries/$id" params={{ id: String(item.sourceEntryId) }}>
                        {name}
                      </Link>
                    ) : (
                      name
                    )}
                    {!item.autoPost ? (
                      <div className="small text-body-secondary">
                        {t("label.saved_as_drafts", "Saved as drafts to check and post")}
                      </div>
                    ) : null}
                    {item.lastError ? (
                      <div className="small text-danger">
                        {t("label.not_posted_reason", "Not posted — {{reason}}", { reason: item.lastError })}
                      </div>
                    ) : null}
                  </td>
                  <td>{labels[item.frequency]}</td>
                  <td>
                    <Badge tone={tones[item.status] ?? "neutral"}>
                      {statusLabels[item.status] ?? item.status}
                    </Badge>
                  </td>
                  <td className="text-end">{formatMoney(item.amount)}</td>
                  <td>
                    {item.nextDate ?? "—"}
                    {item.endDate ? (
                      <div className="small text-body-secondary">
                        {t("label.until_date", "until {{date}}", { date: item.endDate })}
                      </div>
                    ) : null}
                  </td>
                  <td>
                    {item.lastPostedDate ?? "—"}
                    {item.occurrencesPosted > 0 ? ` (${String(item.occurrencesPosted)})` : ""}
                  </td>
                  <td className="text-end text-nowrap">
                    {item.status === "active" ? (
                      <button
                        type="button"
                        className="btn btn-sm btn-outline-secondary me-2"
                        disabled={act.isPending}
                        onClick={() => run(item, "pause")}
                      >
                        {t("label.pause", "Pause")}
                      </button>
                    ) : null}
                    {item.status === "paused" ? (
                      <button
                        type="button"
                        className="btn btn-sm btn-outline-secondary me-2"
                        disabled={act.isPending}
                        onClick={() => run(item, "resume")}
                      >
                        {t("label.resume", "Resume")}
                      </button>
                    ) : null}
                    <button
                      type="button"
                      className="btn btn-sm btn-outline-danger"
                      disabled={act.isPending}
                      onClick={() => void stop(item)}
                    >
                      {t("label.stop_it", "Stop it")}
                    </button>
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      ) : null}
    </div>
  );
}

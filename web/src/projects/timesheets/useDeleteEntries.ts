import { useTranslation } from "react-i18next";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useDeleteTimesheet } from "./api/timesheets";

export type DeleteQuestion = { title: string; body: string; confirmLabel: string };

/**
 * Asks once, then deletes the entries one after the other with a toast for each; a failed
 * deletion shows its message and stops the rest.
 */
export function useDeleteEntries() {
  const { t } = useTranslation();
  const confirm = useConfirm();
  const flash = useFlash();
  const remove = useDeleteTimesheet();

  const run = async (ids: string[], question: DeleteQuestion): Promise<void> => {
    const confirmed = await confirm({
      title: question.title,
      body: question.body,
      confirmLabel: question.confirmLabel,
      tone: "danger",
    });
    if (!confirmed) return;
    for (const id of ids) {
      try {
        await remove.mutateAsync(id);
        flash.success("timesheet_delete_success", "Timesheet successfully deleted.");
      } catch (error) {
        const message = error instanceof Error && error.message !== "" ? error.message : null;
        flash.toast.error(
          message ?? t("label.could_not_delete_timesheet_entry", "Could not delete the timesheet entry."),
        );
        return;
      }
    }
  };
  return { run, isPending: remove.isPending };
}

/** "<project> / <task>" as the questions name a row or an entry. */
export function entryName(
  t: (key: string, fallback: string) => string,
  projectName: string | null,
  taskName: string | null,
): string {
  return `${projectName ?? "—"} / ${taskName ?? t("label.no_task", "No task")}`;
}

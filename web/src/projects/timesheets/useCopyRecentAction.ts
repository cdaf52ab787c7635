import { useState } from "react";
import { useTranslation } from "react-i18next";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useCopyRecent, type CopyRequest } from "./api/timesheets";
import { copyWarning } from "./CopyRecentNotice";

/** Copies the most recent period onto the shown one; a refusal stays as a warning in the view. */
export function useCopyRecentAction() {
  const { t } = useTranslation();
  const flash = useFlash();
  const copy = useCopyRecent();
  const [warning, setWarning] = useState<string | null>(null);
  const run = (request: CopyRequest) => {
    setWarning(null);
    copy.mutate(request, {
      onSuccess: (answer) => {
        const refused = copyWarning(answer, t("label.no_recent_timesheet", "No recent timesheet found."));
        setWarning(refused);
        if (refused === null && answer.message !== null) flash.toast.success(answer.message);
      },
      onError: (error) =>
        flash.toast.error(`${t("label.failed_to_copy", "Failed to copy. ")}${error.message}`),
    });
  };
  return { run, isPending: copy.isPending, warning, dismiss: () => setWarning(null) };
}

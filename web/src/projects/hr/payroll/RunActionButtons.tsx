import { useTranslation } from "react-i18next";
import { Button } from "../../../foundation/ui/Button";
import { runActions } from "../model/payroll";
import { useRunAction } from "./useRunAction";

export type RunActionButtonsProps = { runId: string; status: string; size?: "sm" | "md" };

/** The actions of a run's status; the first is the primary one. */
export function RunActionButtons({ runId, status, size = "sm" }: RunActionButtonsProps) {
  const { t } = useTranslation();
  const { perform, busy } = useRunAction();
  return (
    <>
      {runActions(status).map((entry, index) => (
        <Button
          key={`${entry.action}-${entry.label}`}
          size={size}
          variant={index === 0 ? "primary" : "secondary"}
          className="ms-1"
          disabled={busy}
          onClick={() => void perform(runId, status, entry.action)}
        >
          {t(entry.labelKey, entry.label)}
        </Button>
      ))}
    </>
  );
}

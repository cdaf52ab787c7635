import { useTranslation } from "react-i18next";
import { Tooltip } from "../../foundation/ui/Tooltip";
import type { ActivityKind } from "../model/activityKinds";

export type QuickAction = { kind: ActivityKind; icon: string; labelKey: string; label: string };

export type QuickActionBarProps = {
  actions: QuickAction[];
  onAction: (kind: ActivityKind) => void;
  /** Why the actions are off; they are on when absent. */
  disabledTip?: string;
};

/** One button per channel that logs (and where possible opens) a call, e-mail or message. */
export function QuickActionBar({ actions, onAction, disabledTip }: QuickActionBarProps) {
  const { t } = useTranslation();
  return (
    <div
      className="d-flex flex-wrap gap-1 mb-3"
      role="group"
      aria-label={t("label.quick_actions", "Quick actions")}
    >
      {actions.map((action) => {
        const label = t(action.labelKey, action.label);
        const tip =
          disabledTip ?? t("label.log_channel", { channel: label, defaultValue: "Log {{channel}}" });
        return (
          <Tooltip key={action.kind} label={tip}>
            <span className="d-inline-block">
              <button
                type="button"
                className="btn btn-sm btn-outline-secondary d-inline-flex flex-column align-items-center px-2"
                disabled={disabledTip !== undefined}
                aria-label={tip}
                onClick={() => onAction(action.kind)}
              >
                <i className={`fas ${action.icon}`} aria-hidden="true" />
                <span className="small">{label}</span>
              </button>
            </span>
          </Tooltip>
        );
      })}
    </div>
  );
}

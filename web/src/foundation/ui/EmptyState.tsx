import type { ReactNode } from "react";
import { classNames } from "./Button";

const iconFamily = /(^|\s)(fa-solid|fa-regular|fa-brands|fas|far|fab)(\s|$)/;

/** An icon class text with the solid family put in front unless it names a family. */
export function iconClass(icon: string): string {
  return iconFamily.test(icon) ? icon : `fas ${icon}`;
}

export type EmptyStateProps = {
  icon?: ReactNode;
  title?: ReactNode;
  description?: ReactNode;
  action?: ReactNode;
  className?: string;
};

export function EmptyState({ icon, title, description, action, className }: EmptyStateProps) {
  return (
    <div className={classNames("qv-empty-state", className)}>
      {icon !== undefined && (
        <div className="qv-empty-state__icon">
          {typeof icon === "string" ? <i className={iconClass(icon)} aria-hidden="true" /> : icon}
        </div>
      )}
      {title !== undefined && <div className="qv-empty-state__title">{title}</div>}
      {description !== undefined && <p className="qv-empty-state__description">{description}</p>}
      {action !== undefined && <div className="qv-empty-state__action">{action}</div>}
    </div>
  );
}

export type HelpStepsProps = { lead: ReactNode; steps?: ReactNode[]; note?: ReactNode; plain?: boolean };

export function HelpSteps({ lead, steps, note, plain }: HelpStepsProps) {
  return (
    <div className={classNames("qv-help-steps", !plain && "card-body bg-qv-muted")}>
      <p className="mb-2">{lead}</p>
      {steps && steps.length > 0 && (
        <ol className="mb-2">
          {steps.map((step, index) => (
            <li key={index}>{step}</li>
          ))}
        </ol>
      )}
      {note !== undefined && (
        <p className="text-muted-sm mb-0">
          <i className="fas fa-circle-info me-1" aria-hidden="true" />
          {note}
        </p>
      )}
    </div>
  );
}

import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { classNames } from "./Button";

export type Tone = "neutral" | "primary" | "info" | "success" | "warning" | "error";

export type BadgeProps = { tone?: Tone; className?: string; children?: ReactNode };

export function Badge({ tone = "neutral", className, children }: BadgeProps) {
  return <span className={classNames("qv-badge", `qv-badge-${tone}`, className)}>{children}</span>;
}

export type AlertProps = {
  tone?: Tone;
  icon?: ReactNode;
  onDismiss?: () => void;
  className?: string;
  children?: ReactNode;
};

export function Alert({ tone = "info", icon, onDismiss, className, children }: AlertProps) {
  const { t } = useTranslation();
  return (
    <div className={classNames("qv-alert", `qv-alert-${tone}`, className)} role="alert">
      {icon !== undefined && <span className="qv-alert__icon">{icon}</span>}
      <div className="qv-alert__body">{children}</div>
      {onDismiss && (
        <button
          type="button"
          className="btn-close qv-alert__close"
          aria-label={t("label.dismiss", { defaultValue: "Dismiss" })}
          onClick={onDismiss}
        />
      )}
    </div>
  );
}

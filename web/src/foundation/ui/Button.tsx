import { forwardRef, type ButtonHTMLAttributes, type ReactNode } from "react";

export type ButtonVariant = "primary" | "secondary" | "soft" | "control" | "ghost" | "warning" | "danger";

const variantClasses: Record<ButtonVariant, string> = {
  primary: "btn-primary",
  secondary: "btn-secondary",
  soft: "btn-soft",
  control: "btn-outline-secondary",
  ghost: "btn-ghost",
  warning: "btn-warning",
  danger: "btn-danger",
};

export type ButtonProps = Omit<ButtonHTMLAttributes<HTMLButtonElement>, "type"> & {
  variant?: ButtonVariant;
  size?: "sm" | "md";
  loading?: boolean;
  iconStart?: ReactNode;
  iconEnd?: ReactNode;
  type?: "button" | "submit" | "reset";
};

function classNames(...names: Array<string | false | null | undefined>): string {
  return names.filter(Boolean).join(" ");
}

/**
 * A toolkit button; while `loading` a spinner takes the place of the start icon and the button
 * is disabled, whatever `disabled` says.
 */
export const Button = forwardRef<HTMLButtonElement, ButtonProps>(function Button(
  {
    variant = "primary",
    size = "md",
    loading = false,
    iconStart,
    iconEnd,
    disabled,
    type = "button",
    className,
    children,
    ...rest
  },
  ref,
) {
  return (
    <button
      ref={ref}
      type={type}
      className={classNames("btn", variantClasses[variant], size === "sm" && "btn-sm", className)}
      disabled={loading || disabled}
      aria-busy={loading || undefined}
      {...rest}
    >
      {loading ? (
        <span className="spinner-border spinner-border-sm" role="status" aria-hidden="false" />
      ) : (
        iconStart
      )}
      {children}
      {iconEnd}
    </button>
  );
});

/** The button of save and submit actions. */
export const LoadingButton = Button;

export type IconButtonProps = Omit<ButtonHTMLAttributes<HTMLButtonElement>, "type"> & {
  icon: ReactNode;
  label: string;
  variant?: "ghost" | "outline" | "primary";
  size?: "sm" | "md";
};

const iconVariantClasses = { ghost: "btn-ghost", outline: "btn-outline-secondary", primary: "btn-primary" };

/** A square button with only an icon; its label is its accessible name and hover title. */
export const IconButton = forwardRef<HTMLButtonElement, IconButtonProps>(function IconButton(
  { icon, label, variant = "ghost", size = "md", className, ...rest },
  ref,
) {
  return (
    <button
      ref={ref}
      type="button"
      aria-label={label}
      title={label}
      className={classNames(
        "btn app-icon-btn",
        iconVariantClasses[variant],
        size === "sm" && "app-icon-btn-sm",
        className,
      )}
      {...rest}
    >
      {icon}
    </button>
  );
});

export { classNames };

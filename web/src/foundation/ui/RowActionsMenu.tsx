import {
  autoUpdate,
  flip,
  FloatingPortal,
  offset,
  shift,
  useClick,
  useDismiss,
  useFloating,
  useInteractions,
  useRole,
} from "@floating-ui/react";
import { Link } from "@tanstack/react-router";
import { Fragment, useRef, useState, type CSSProperties, type KeyboardEvent, type ReactNode } from "react";
import { flushSync } from "react-dom";
import { classNames } from "./Button";
import { focusableIn, moveMenuFocus } from "./focusMoves";
import { Tooltip } from "./Tooltip";

export type RowAction = {
  key: string;
  label: ReactNode;
  icon?: string;
  onClick?: () => void;
  to?: string;
  params?: Record<string, string>;
  search?: Record<string, unknown>;
  href?: string;
  target?: string;
  hidden?: boolean;
  disabled?: boolean;
  danger?: boolean;
  divider?: boolean;
  inline?: boolean;
  group?: string;
};

export type RowActionsTrigger = "row" | "toolbar" | "button" | "split" | "bulk";

export type RowActionsMenuProps = {
  actions: RowAction[];
  label?: string;
  trigger?: RowActionsTrigger;
  triggerContent?: ReactNode;
  disabled?: boolean;
};

/** "fab …" is a brand icon as given; every other icon gets the solid family. */
export function rowActionIconClass(icon: string): string {
  return icon.startsWith("fab ") ? icon : `fas ${icon}`;
}

function ActionIcon({ icon }: { icon?: string }) {
  return (
    <i
      className={classNames(
        "row-actions-icon fa-fw",
        icon ? rowActionIconClass(icon) : "fas fa-circle invisible",
      )}
      aria-hidden="true"
    />
  );
}

function ActionTarget({
  action,
  className,
  role,
  onChosen,
  children,
}: {
  action: RowAction;
  className: string;
  /** "menuitem" inside an open menu, whose arrows move the focus, so it is no Tab stop. */
  role?: "menuitem";
  onChosen?: () => void;
  children: ReactNode;
}) {
  const tabIndex = role === "menuitem" ? -1 : undefined;
  if (action.to !== undefined && !action.disabled) {
    return (
      <Link
        to={action.to}
        params={action.params as never}
        search={action.search as never}
        className={className}
        role={role}
        tabIndex={tabIndex}
        onClick={onChosen}
      >
        {children}
      </Link>
    );
  }
  if (action.href !== undefined && !action.disabled) {
    return (
      <a
        href={action.href}
        target={action.target}
        rel={action.target === "_blank" ? "noopener noreferrer" : undefined}
        className={className}
        role={role}
        tabIndex={tabIndex}
        onClick={onChosen}
      >
        {children}
      </a>
    );
  }
  return (
    <button
      type="button"
      className={className}
      role={role}
      tabIndex={tabIndex}
      disabled={action.disabled}
      onClick={() => {
        onChosen?.();
        action.onClick?.();
      }}
    >
      {children}
    </button>
  );
}

/** The items of an open action menu, with their groups and dividers. */
function ActionMenuItems({ menu, onChosen }: { menu: RowAction[]; onChosen: () => void }) {
  return (
    <>
      {menu.map((action, index) => {
        const previous = menu[index - 1];
        const showGroup = action.group !== undefined && action.group !== previous?.group;
        return (
          <Fragment key={action.key}>
            {showGroup && (
              <div className={classNames("row-actions-group", index === 0 && "is-first")}>{action.group}</div>
            )}
            {action.divider && index > 0 && <div className="row-actions-divider" role="separator" />}
            <ActionTarget
              action={action}
              role="menuitem"
              onChosen={onChosen}
              className={classNames(
                "row-actions-item",
                action.danger && "is-danger",
                action.disabled && "is-disabled",
              )}
            >
              <ActionIcon icon={action.icon} />
              <span>{action.label}</span>
            </ActionTarget>
          </Fragment>
        );
      })}
    </>
  );
}

/**
 * The shown actions of a row: those drawn as icon buttons beside its menu trigger (when `row`) and
 * those in the menu.
 */
export function splitRowActions(
  actions: RowAction[],
  row = true,
): { inline: RowAction[]; menu: RowAction[] } {
  const visible = actions.filter((action) => !action.hidden);
  const inline = row ? visible.filter((action) => action.inline && action.icon) : [];
  return { inline, menu: visible.filter((action) => !inline.includes(action)) };
}

/** A row's icon actions, each with its label as tooltip. */
export function RowInlineActions({ actions }: { actions: RowAction[] }) {
  return (
    <>
      {actions.map((action) => (
        <Tooltip key={action.key} label={action.label}>
          <ActionTarget
            action={action}
            className={classNames("btn row-actions-inline", action.danger && "text-danger")}
          >
            <ActionIcon icon={action.icon} />
            <span className="visually-hidden">{action.label}</span>
          </ActionTarget>
        </Tooltip>
      ))}
    </>
  );
}

/**
 * An open action menu: it takes the focus on its first entry; the arrows, Home and End move
 * among the entries; Escape closes it and Tab leaves it, both from the trigger, which also
 * has the focus back when an entry is chosen (so a dialog the entry opens returns there).
 */
function ActionMenu({
  menu,
  trigger,
  onClose,
  floatingRef,
  floatingStyle,
  floatingProps,
}: {
  menu: RowAction[];
  trigger: HTMLElement | null;
  onClose: () => void;
  floatingRef: (node: HTMLElement | null) => void;
  floatingStyle: CSSProperties;
  floatingProps: (extra: {
    onKeyDown: (event: KeyboardEvent<HTMLDivElement>) => void;
  }) => Record<string, unknown>;
}) {
  // The portal draws the menu a moment after it mounts: the first entry takes the focus
  // when the menu is there.
  const focused = useRef(false);
  const take = (node: HTMLDivElement | null) => {
    floatingRef(node);
    if (node === null || focused.current) return;
    focused.current = true;
    focusableIn(node)[0]?.focus();
  };
  const leave = () => {
    flushSync(onClose);
    trigger?.focus();
  };
  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.key === "Escape") {
      event.preventDefault();
      event.stopPropagation();
      leave();
    } else if (event.key === "Tab") {
      // The browser then moves on from the trigger.
      leave();
    } else if (moveMenuFocus(event.currentTarget, event.key)) {
      event.preventDefault();
    }
  };
  return (
    <FloatingPortal>
      <div ref={take} className="row-actions-menu" style={floatingStyle} {...floatingProps({ onKeyDown })}>
        <ActionMenuItems menu={menu} onChosen={leave} />
      </div>
    </FloatingPortal>
  );
}

const triggerClasses: Record<RowActionsTrigger, string> = {
  row: "btn row-actions-toggle row-actions-toggle-row",
  toolbar: "btn btn-outline-secondary row-actions-toggle row-actions-toggle-toolbar",
  button: "btn btn-soft qv-tb-btn dropdown-toggle",
  split: "btn btn-success dropdown-toggle dropdown-toggle-split",
  bulk: "btn btn-link row-actions-toggle row-actions-toggle-bulk",
};

// One array for every menu: the positioning hook compares its middleware deeply on each render.
const menuMiddleware = [offset(4), flip({ padding: 8 }), shift({ padding: 8 })];

/** The action menu of a row, toolbar or selection; inline icon actions sit beside a row trigger. */
export function RowActionsMenu({
  actions,
  label = "Actions",
  trigger = "row",
  triggerContent,
  disabled = false,
}: RowActionsMenuProps) {
  const [open, setOpen] = useState(false);
  const {
    refs: { setReference, setFloating },
    elements: { domReference },
    floatingStyles,
    context,
  } = useFloating({
    open,
    onOpenChange: setOpen,
    placement: "bottom-end",
    middleware: menuMiddleware,
    whileElementsMounted: autoUpdate,
  });
  const click = useClick(context, { enabled: !disabled });
  const dismiss = useDismiss(context);
  const role = useRole(context, { role: "menu" });
  const { getReferenceProps, getFloatingProps } = useInteractions([click, dismiss, role]);

  const { inline, menu } = splitRowActions(actions, trigger === "row");
  if (inline.length === 0 && menu.length === 0) return null;
  const inlineButtons = <RowInlineActions actions={inline} />;
  if (menu.length === 0) return <span className="row-actions">{inlineButtons}</span>;

  const triggerIcon =
    trigger === "row" ? (
      <i className="fas fa-ellipsis" aria-hidden="true" />
    ) : trigger === "toolbar" || trigger === "bulk" ? (
      <i className="fas fa-ellipsis-vertical" aria-hidden="true" />
    ) : trigger === "split" ? (
      <span className="visually-hidden">{label}</span>
    ) : (
      triggerContent
    );

  return (
    <span className={classNames("row-actions", trigger === "split" && "btn-group")}>
      {inlineButtons}
      <button
        ref={setReference}
        type="button"
        className={classNames(triggerClasses[trigger], open && "is-open")}
        aria-label={label}
        title={label}
        disabled={disabled}
        {...getReferenceProps()}
      >
        {triggerIcon}
      </button>
      {open && (
        <ActionMenu
          menu={menu}
          trigger={domReference instanceof HTMLElement ? domReference : null}
          // The menu is gone from the screen before the action runs, also when the
          // action blocks (a print or a native dialog) or moves to another page.
          onClose={() => setOpen(false)}
          floatingRef={setFloating}
          floatingStyle={floatingStyles}
          floatingProps={getFloatingProps}
        />
      )}
    </span>
  );
}

export type RowMenuTriggerProps = {
  open: boolean;
  label?: string;
  /** The row's icon actions, drawn before the button. */
  before?: ReactNode;
  /** Opens the shared menu beside this trigger, or closes it when it is open here. */
  onToggle: (trigger: HTMLButtonElement) => void;
};

/**
 * A row's menu button for long tables that share one `SharedRowMenu`: a row holds only this
 * button, and the menu's positioning and dismissal are set up once, for the row it is open on.
 */
export function RowMenuTrigger({ open, label = "Actions", before, onToggle }: RowMenuTriggerProps) {
  return (
    <span className="row-actions">
      {before}
      <button
        type="button"
        className={classNames(triggerClasses.row, open && "is-open")}
        aria-label={label}
        title={label}
        aria-haspopup="menu"
        aria-expanded={open}
        onClick={(event) => onToggle(event.currentTarget)}
      >
        <i className="fas fa-ellipsis" aria-hidden="true" />
      </button>
    </span>
  );
}

export type SharedRowMenuProps = {
  /** The trigger the menu opened from. */
  anchor: HTMLElement;
  actions: RowAction[];
  onClose: () => void;
};

/** The one open action menu of a table whose rows carry a `RowMenuTrigger`; it looks and acts as a row's menu. */
export function SharedRowMenu({ anchor, actions, onClose }: SharedRowMenuProps) {
  const {
    refs: { setFloating },
    floatingStyles,
    context,
  } = useFloating({
    open: true,
    onOpenChange: (open) => {
      if (!open) onClose();
    },
    elements: { reference: anchor },
    placement: "bottom-end",
    middleware: menuMiddleware,
    whileElementsMounted: autoUpdate,
  });
  const dismiss = useDismiss(context);
  const { getFloatingProps } = useInteractions([dismiss]);
  const menu = actions.filter((action) => !action.hidden);
  if (menu.length === 0) return null;
  // The trigger is no reference of the positioning hook's, so the menu takes its name from it here.
  const label = anchor.getAttribute("aria-label") ?? undefined;
  return (
    <ActionMenu
      menu={menu}
      trigger={anchor}
      onClose={onClose}
      floatingRef={setFloating}
      floatingStyle={floatingStyles}
      floatingProps={(extra) => getFloatingProps({ ...extra, role: "menu", "aria-label": label })}
    />
  );
}

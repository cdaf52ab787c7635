import type { CSSProperties, ElementType, ReactNode } from "react";
import { classNames } from "./Button";

const avatarTones = ["primary", "info", "success", "warning"] as const;
export type AvatarTone = (typeof avatarTones)[number];

/** The initials of a name: first letter of the first word, plus that of the last; "?" for none. */
export function initialsOf(name: string | null | undefined): string {
  const words = (name ?? "")
    .trim()
    .split(/\s+/)
    .filter((word) => /[\p{L}\p{N}]/u.test(word));
  const first = words[0];
  if (first === undefined) return "?";
  const last = words.length > 1 ? words[words.length - 1] : undefined;
  return ([...first][0] + (last ? ([...last][0] ?? "") : "")).toUpperCase();
}

/** The same name always gets the same tone. */
export function avatarTone(name: string | null | undefined): AvatarTone {
  let hash = 0;
  const text = name ?? "";
  for (let index = 0; index < text.length; index += 1) {
    hash = (Math.imul(hash, 31) + text.charCodeAt(index)) >>> 0;
  }
  return avatarTones[hash % 4] ?? "primary";
}

export type AvatarProps = { name: string; kind?: "person" | "company"; size?: "sm" | "md" | "lg" };

export function Avatar({ name, kind = "person", size = "md" }: AvatarProps) {
  return (
    <span
      className={classNames(
        "qv-avatar",
        `qv-avatar--${size}`,
        `qv-avatar--${kind}`,
        `qv-avatar--${avatarTone(name)}`,
      )}
      aria-hidden="true"
    >
      {initialsOf(name)}
    </span>
  );
}

export type SensitiveProps = { as?: ElementType; className?: string; children?: ReactNode };

/** Amounts and personal data that the privacy mode blurs until hovered or focused. */
export function Sensitive({ as: Element = "span", className, children }: SensitiveProps) {
  return (
    <Element className={classNames("qv-sensitive", className)} tabIndex={0}>
      {children}
    </Element>
  );
}

export type SkeletonProps = {
  width?: string | number;
  height?: number;
  className?: string;
  style?: CSSProperties;
};

export function Skeleton({ width = "100%", height = 12, className, style }: SkeletonProps) {
  return (
    <span
      className={classNames("app-skeleton", className)}
      style={{ width, height, ...style }}
      aria-hidden="true"
    />
  );
}

export function SkeletonLines({ lines = 3 }: { lines?: number }) {
  return (
    <div className="d-flex flex-column gap-2">
      {Array.from({ length: lines }, (_unused, index) => (
        <Skeleton key={index} width={`${90 - 12 * index}%`} />
      ))}
    </div>
  );
}

export function PageSkeleton({
  columns = ["col-xl-3 col-lg-4", "col-xl-6 col-lg-8", "col-xl-3 col-lg-12"],
}: {
  columns?: string[];
}) {
  return (
    <div>
      <Skeleton width={260} height={24} className="mb-4" />
      <div className="row g-3">
        {columns.map((column, index) => (
          <div key={index} className={column}>
            <div className="card">
              <div className="card-body">
                <SkeletonLines lines={6} />
              </div>
            </div>
          </div>
        ))}
      </div>
    </div>
  );
}

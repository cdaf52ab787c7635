import { useMemo } from "react";
import { qrModules } from "./qrModules";

export type PosQrCodeProps = { value: string; size?: number; label: string };

/** A QR code as a crisp SVG; `data-qr` carries the value for a receipt printer's own QR function. */
export function PosQrCode({ value, size = 128, label }: PosQrCodeProps) {
  const { count, path } = useMemo(() => qrModules(value), [value]);
  return (
    <svg
      className="pos-qr"
      data-qr={value}
      width={size}
      height={size}
      viewBox={`0 0 ${count} ${count}`}
      shapeRendering="crispEdges"
      role="img"
      aria-label={label}
    >
      <rect width={count} height={count} fill="#fff" />
      <path d={path} fill="#000" />
    </svg>
  );
}

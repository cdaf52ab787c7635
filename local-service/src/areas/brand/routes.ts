import type { RouteModule } from "../../http/types.js";

/**
 * The brand mark, as the maker's service publishes it for the sign-in pages and the web top bar.
 * The check, bars and dot are cut out of the tile, so the mark still reads when a page draws it white.
 */
export const brandLogoSvg = `<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <defs>
    <linearGradient id="tile" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#23486b"/>
      <stop offset="1" stop-color="#2f5b8a"/>
    </linearGradient>
    <mask id="mark">
      <rect width="64" height="64" fill="#fff"/>
      <rect x="15" y="41" width="22" height="4" rx="2" fill="#000" opacity="0.22"/>
      <rect x="15" y="48" width="14" height="4" rx="2" fill="#000" opacity="0.22"/>
      <path d="M16 32l8.5 9L47 15.5" fill="none" stroke="#000" stroke-width="6.5" stroke-linecap="round" stroke-linejoin="round"/>
      <circle cx="47" cy="15.5" r="4" fill="#000" opacity="0.5"/>
    </mask>
  </defs>
  <rect width="64" height="64" rx="16" fill="url(#tile)" mask="url(#mark)"/>
</svg>
`;

export const brandImages: RouteModule = {
  name: "brandImages",
  routes: [
    {
      method: "GET",
      path: "/images/logo.svg",
      handler: ({ response }) => {
        response.writeHead(200, {
          "Content-Type": "image/svg+xml",
          "Content-Length": Buffer.byteLength(brandLogoSvg),
          "Cache-Control": "public, max-age=3600",
        });
        response.end(brandLogoSvg);
      },
    },
  ],
};
